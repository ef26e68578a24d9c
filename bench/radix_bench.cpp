// RadixToInt and IntToRadix, each beside its standard counterpart on the
// same inputs: BM_RadixToInt_X beside BM_FromChars_X, BM_IntToRadix/b beside
// BM_ToChars/b. bench/radix_ratios.py prints the ratios of a run.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "conversion/radix.h"

namespace {

// The texts of 1000 random values from 0 to 2147483647 in a base: up to 31
// characters in base 2, 16 in base 4, 11 in base 8, 10 in base 10, 8 in base
// 16 and 7 in base 32, most of them of the longest length.
const std::vector<std::string>& ShortTexts(int base) {
  static std::vector<std::string> texts[37];
  std::vector<std::string>& t = texts[base];
  if (t.empty()) {
    std::mt19937 gen(static_cast<unsigned>(base));
    std::uniform_int_distribution<std::int32_t> values(0, 2147483647);
    for (int k = 0; k < 1000; ++k) t.push_back(IntToRadix(values(gen), static_cast<std::uint8_t>(base)));
  }
  return t;
}

// The texts of 1000 random values of exactly `length` digits in a base (from
// base^(length - 1) to base^length - 1), so that a shorter text than the
// longest is measured on its own.
const std::vector<std::string>& FixedLengthTexts(int base, int length) {
  static std::map<std::pair<int, int>, std::vector<std::string>> texts;
  std::vector<std::string>& t = texts[{base, length}];
  if (t.empty()) {
    std::uint64_t lowest = 1;
    for (int k = 1; k < length; ++k) lowest *= static_cast<std::uint64_t>(base);
    const std::uint64_t highest = lowest * static_cast<std::uint64_t>(base) - 1;
    std::mt19937 gen(static_cast<unsigned>(base * 100 + length));
    std::uniform_int_distribution<std::uint64_t> values(lowest, highest);
    for (int k = 0; k < 1000; ++k) {
      t.push_back(IntToRadix(static_cast<std::int32_t>(values(gen)), static_cast<std::uint8_t>(base)));
    }
  }
  return t;
}

// RadixToInt and from_chars (run-time base, to the end of the text) over
// one text after another.
void ReadEach(benchmark::State& state, const std::vector<std::string>& texts, int base) {
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RadixToInt(texts[k], static_cast<std::uint8_t>(base)));
    if (++k == texts.size()) k = 0;
  }
}

void FromCharsEach(benchmark::State& state, const std::vector<std::string>& texts, int base) {
  std::size_t k = 0;
  for (auto _ : state) {
    std::uint32_t value = 0;
    const std::string& s = texts[k];
    std::from_chars(s.data(), s.data() + s.size(), value, base);
    benchmark::DoNotOptimize(value);
    if (++k == texts.size()) k = 0;
  }
}

void BM_RadixToInt_Short(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  ReadEach(state, ShortTexts(base), base);
}
BENCHMARK(BM_RadixToInt_Short)->Arg(2)->Arg(4)->Arg(8)->Arg(10)->Arg(16)->Arg(32);

void BM_FromChars_Short(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  FromCharsEach(state, ShortTexts(base), base);
}
BENCHMARK(BM_FromChars_Short)->Arg(2)->Arg(4)->Arg(8)->Arg(10)->Arg(16)->Arg(32);

// Arguments: the base and the length of every text.
void BM_RadixToInt_Length(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  ReadEach(state, FixedLengthTexts(base, static_cast<int>(state.range(1))), base);
}
BENCHMARK(BM_RadixToInt_Length)->Args({2, 31})->Args({10, 9})->Args({16, 7});

void BM_FromChars_Length(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  FromCharsEach(state, FixedLengthTexts(base, static_cast<int>(state.range(1))), base);
}
BENCHMARK(BM_FromChars_Length)->Args({2, 31})->Args({10, 9})->Args({16, 7});

// 255 random decimal digits. from_chars reads every digit of a text that
// is all digits, also past the point where the value no longer fits, so it
// too scans to the end.
const std::string kDecimal255 = [] {
  std::string s;
  std::mt19937 gen(255);
  for (int k = 0; k < 255; ++k) s += static_cast<char>('0' + gen() % 10);
  return s;
}();

void BM_RadixToInt_Decimal255(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(RadixToInt(kDecimal255, 10));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 255);
}
BENCHMARK(BM_RadixToInt_Decimal255);

void BM_FromChars_Decimal255(benchmark::State& state) {
  for (auto _ : state) {
    std::uint32_t value = 0;
    auto res = std::from_chars(kDecimal255.data(), kDecimal255.data() + kDecimal255.size(), value, 10);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(res.ptr);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 255);
}
BENCHMARK(BM_FromChars_Decimal255);

// The least work a routine that reads every position can do: a wrapping
// multiply-add over the 255 digits, for scale.
void BM_WrappingMulAdd_Decimal255(benchmark::State& state) {
  for (auto _ : state) {
    std::uint32_t value = 0;
    const std::string& s = kDecimal255;
    benchmark::DoNotOptimize(s.data());
    for (char c : s) value = value * 10u + static_cast<std::uint32_t>(c - '0');
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 255);
}
BENCHMARK(BM_WrappingMulAdd_Decimal255);

// A text whose digits raise the base: "0123...XYZ" read from base 2, so the
// base goes up 34 times in the first 36 characters; 36 characters, and the
// same repeated to 255. from_chars has no raising: base 36 over the same
// text is its nearest counterpart.
const std::string kRising36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kRising255 = [] {
  std::string s;
  while (s.size() < 255) s += kRising36[s.size() % 36];
  return s;
}();

void BM_RadixToInt_Rising(benchmark::State& state) {
  const std::string& text = state.range(0) == 36 ? kRising36 : kRising255;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RadixToInt(text, 2));
  }
}
BENCHMARK(BM_RadixToInt_Rising)->Arg(36)->Arg(255);

void BM_FromChars_Rising(benchmark::State& state) {
  const std::string& text = state.range(0) == 36 ? kRising36 : kRising255;
  for (auto _ : state) {
    std::uint32_t value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value, 36);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(res.ptr);
  }
}
BENCHMARK(BM_FromChars_Rising)->Arg(36)->Arg(255);

// 1000 random values from 0 to 2147483647.
const std::vector<std::int32_t>& Values() {
  static const std::vector<std::int32_t> values = [] {
    std::vector<std::int32_t> v;
    std::mt19937 gen(2026);
    std::uniform_int_distribution<std::int32_t> dist(0, 2147483647);
    for (int k = 0; k < 1000; ++k) v.push_back(dist(gen));
    return v;
  }();
  return values;
}

void BM_IntToRadix(benchmark::State& state) {
  const auto base = static_cast<std::uint8_t>(state.range(0));
  const auto& values = Values();
  std::size_t k = 0;
  for (auto _ : state) {
    std::string text = IntToRadix(values[k], base);
    benchmark::DoNotOptimize(text.data());
    if (++k == values.size()) k = 0;
  }
}
BENCHMARK(BM_IntToRadix)->DenseRange(2, 36);

// to_chars into a buffer and then a std::string, as IntToRadix returns one.
void BM_ToChars(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  const auto& values = Values();
  std::size_t k = 0;
  for (auto _ : state) {
    char buffer[40];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, values[k], base);
    std::string text(buffer, res.ptr);
    benchmark::DoNotOptimize(text.data());
    if (++k == values.size()) k = 0;
  }
}
BENCHMARK(BM_ToChars)->DenseRange(2, 36);

}  // namespace
