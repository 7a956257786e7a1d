#pragma once
// The two halves of the benchmark: our cases, on this tree's Extended80 backend,
// and the peers' (x87 trees only). Case names are "group/case/implementation".

namespace kelbrin::bench {

void RegisterOurCases();
void RegisterPeerCases();

}  // namespace kelbrin::bench
