// One process holds our cases and the peers', so that Google Benchmark can
// interleave their repetitions and machine drift hits both sides alike.

#include <benchmark/benchmark.h>

#include "Registration.h"

int main(int argc, char** argv) {
  kelbrin::bench::RegisterOurCases();
#ifdef KELBRIN_BENCH_PEERS
  kelbrin::bench::RegisterPeerCases();
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
