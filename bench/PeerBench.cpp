// The peers of every case: what a developer would otherwise reach for, and the
// bare accumulation loop that is the floor of our reading algorithm. Case names
// match CoreBench.cpp's, with the peer's name in place of "ours".

#include <benchmark/benchmark.h>

#include <QString>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "Corpus.h"
#include "PowersOfTen.h"
#include "Registration.h"

namespace kelbrin::bench {
namespace {

struct LongDoublePowers {
  long double a[32], b[15], c[9];
  LongDoublePowers() {
    for (int i = 0; i < 32; ++i) a[i] = ToLongDouble(kPowersA[i].Bits());
    for (int i = 0; i < 15; ++i) b[i] = ToLongDouble(kPowersB[i].Bits());
    for (int i = 0; i < 9; ++i) c[i] = ToLongDouble(kPowersC[i].Bits());
  }
};
const LongDoublePowers kPowers;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The reading algorithm with nothing around it: every digit through
// M = M × 10 + d in long double, then the three tables. It checks no syntax,
// keeps the caller's arithmetic environment and reports no overflow. Out of
// line, as ours is, so that both sides pay for one call.
[[gnu::noinline]] long double BareLoop(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && *at == ' ') ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;
  long double m = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  for (; at != end; ++at) {
    if (IsDigit(*at)) {
      m = m * 10 + (*at - '0');
      fractionDigits += inFraction;
    } else if (*at == '.') {
      inFraction = true;
    } else {
      break;
    }
  }
  int exponent = 0;
  if (at != end && (*at == 'e' || *at == 'E')) {
    ++at;
    const bool negativeExponent = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    while (at != end && IsDigit(*at) && exponent < 500) exponent = exponent * 10 + (*at++ - '0');
    if (negativeExponent) exponent = -exponent;
  }
  const int n = exponent - fractionDigits;
  if (n <= -kScaleLimit) return negative ? -0.0L : 0.0L;
  const unsigned magnitude = n < 0 ? static_cast<unsigned>(-n) : static_cast<unsigned>(n);
  const unsigned a = magnitude % 32, b = (magnitude / 32) % 16, c = magnitude / 512;
  if (n > 0) {
    m *= kPowers.a[a];
    if (b != 0) m *= kPowers.b[b - 1];
    if (c != 0) m *= kPowers.c[c - 1];
  } else if (n < 0) {
    m /= kPowers.a[a];
    if (b != 0) m /= kPowers.b[b - 1];
    if (c != 0) m /= kPowers.c[c - 1];
  }
  return negative ? -m : m;
}

template <typename Parse>
void RegisterParse(const char* peer, Parse parse) {
  for (const ParseCase& c : ParseCorpus()) {
    benchmark::RegisterBenchmark(("parse/" + c.name + "/" + peer).c_str(),
                                 [text = c.text, parse](benchmark::State& state) {
                                   for (auto _ : state) {
                                     std::string_view input = text;
                                     benchmark::DoNotOptimize(input);
                                     benchmark::DoNotOptimize(parse(input));
                                   }
                                 });
  }
}

// Qt formats doubles only; a value beyond a double's range is replaced by the
// double at the same end of that range, so that Qt formats a number, not INF or 0.
double QtStandIn(long double value) {
  if (value > std::numeric_limits<double>::max()) return std::numeric_limits<double>::max();
  if (value != 0 && value < std::numeric_limits<double>::min()) return std::numeric_limits<double>::min();
  return static_cast<double>(value);
}

template <typename Format>
void RegisterFormat(const char* peer, Format format) {
  for (const ValueCase& c : FormatValues()) {
    benchmark::RegisterBenchmark(("format/" + c.name + "/" + peer).c_str(),
                                 [value = ToLongDouble(c.value.Bits()), format](benchmark::State& state) {
                                   char buffer[64];
                                   for (auto _ : state) {
                                     long double input = value;
                                     benchmark::DoNotOptimize(input);
                                     benchmark::DoNotOptimize(format(input, buffer));
                                     benchmark::ClobberMemory();
                                   }
                                 });
  }
}

void RegisterRound() {
  for (const ValueCase& c : RoundValues()) {
    benchmark::RegisterBenchmark(("round/" + c.name + "/llrintl+to_chars").c_str(),
                                 [value = ToLongDouble(c.value.Bits())](benchmark::State& state) {
                                   for (auto _ : state) {
                                     long double input = value;
                                     benchmark::DoNotOptimize(input);
                                     char buffer[24];
                                     const auto result =
                                         std::to_chars(buffer, buffer + sizeof buffer, std::llrint(input));
                                     benchmark::DoNotOptimize(std::string(buffer, result.ptr));
                                   }
                                 });
  }
}

}  // namespace

void RegisterPeerCases() {
  RegisterParse("bare loop", BareLoop);
  // The same loop holding the calculation's environment as ours must: what the
  // environment alone costs on this machine.
  RegisterParse("bare loop in FpuGuard", [](std::string_view text) {
    FpuGuard guard;
    return BareLoop(text);
  });
  RegisterParse("strtold", [](std::string_view text) { return std::strtold(text.data(), nullptr); });
  RegisterFormat("snprintf", [](long double value, char* out) { return std::snprintf(out, 64, "%.15Lg", value); });
  RegisterFormat("to_chars", [](long double value, char* out) {
    return std::to_chars(out, out + 64, value, std::chars_format::general, 15).ptr;
  });
  RegisterFormat("QString::number",
                 [](long double value, char*) { return QString::number(QtStandIn(value), 'g', 15); });
  RegisterRound();
}

}  // namespace kelbrin::bench
