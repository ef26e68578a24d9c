// The text of a real datum, against a table and against the standard
// library's shortest text of a double.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "elements/runtime/data.h"
#include "elements/runtime/real_text.h"

namespace {

using Limits = std::numeric_limits<double>;

std::string StandardText(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

struct RealTextRow {
  double value;
  const char* text;
};

TEST(RealText, Table) {
  const std::vector<RealTextRow> rows = {
      // Zero, signs and the values that are no numbers.
      {0.0, "0"},
      {-0.0, "-0"},
      {Limits::infinity(), "inf"},
      {-Limits::infinity(), "-inf"},
      {Limits::quiet_NaN(), "nan"},
      {-Limits::quiet_NaN(), "-nan"},
      {FromBits(0x7FF0000000000001), "nan"},  // a signalling NaN
      // Whole numbers: plain while not longer than with an exponent.
      {1.0, "1"},
      {-1.0, "-1"},
      {100.0, "100"},
      {123456.0, "123456"},
      {2147483647.0, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {1e15, "1e+15"},
      {123456789000.0, "123456789000"},
      // Past 2^53 a plain whole number shows the double's exact digits.
      {9007199254740993.0 * 4, "36028797018963968"},
      {1.2345678901234567e21, "1234567890123456774144"},
      {123456789012345678.0, "123456789012345680"},
      {1e21, "1e+21"},
      {1e22, "1e+22"},
      {1e23, "1e+23"},
      // Fractions: the shortest digits that read back.
      {0.5, "0.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {2.5, "2.5"},
      {-1.5, "-1.5"},
      {1e6 + 0.5, "1000000.5"},
      {0.001, "0.001"},
      {0.0001, "1e-04"},
      {2.5e-5, "2.5e-05"},
      {1.0 / 3.0, "0.3333333333333333"},
      {2.0 / 3.0, "0.6666666666666666"},
      {5e-324, "5e-324"},  // the smallest subnormal
      {-5e-324, "-5e-324"},
      {1e-323, "1e-323"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},  // the smallest normal
      {2.225073858507201e-308, "2.225073858507201e-308"},    // the largest subnormal
      {1.7976931348623157e308, "1.7976931348623157e+308"},   // the largest
      {1e100, "1e+100"},
      {1.5e300, "1.5e+300"},
      {1e-100, "1e-100"},
      {9007199254740992.0, "9007199254740992"},  // 2^53
      {4.35, "4.35"},
      {5e-310, "5e-310"},
      {123.456, "123.456"},
  };
  for (const RealTextRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(RealText(row.value), row.text);
    EXPECT_EQ(ToText(TData::Real(row.value)), row.text);
    EXPECT_EQ(StandardText(row.value), row.text);
  }
}

void ExpectSameAsStandard(double value) {
  std::string text = RealText(value);
  ASSERT_EQ(text, StandardText(value)) << std::bit_cast<std::uint64_t>(value);
}

TEST(RealText, AgreesWithTheStandardTextOnEveryKindOfDouble) {
  std::mt19937_64 gen(1251);
  // Any bit pattern: every exponent, subnormals, NaNs of every payload.
  for (int k = 0; k < 40000; ++k) ExpectSameAsStandard(FromBits(gen()));
  // Near every power of two and of ten, where the halfway points and the
  // guess of the decimal point are at their edges.
  for (int e = -1074; e <= 1023; ++e) {
    double power = std::ldexp(1.0, e);
    for (double v : {power, std::nextafter(power, 0.0), std::nextafter(power, Limits::infinity())}) {
      ExpectSameAsStandard(v);
      ExpectSameAsStandard(-v);
    }
  }
  for (int e = -323; e <= 308; ++e) {
    double power = std::pow(10.0, e);
    for (double v : {power, std::nextafter(power, 0.0), std::nextafter(power, Limits::infinity())}) {
      ExpectSameAsStandard(v);
    }
  }
  // Whole numbers of 15 to 23 digits, where the plain text may win and shows
  // the exact digits, and short decimals, whose texts are short.
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  for (int k = 0; k < 8000; ++k) {
    ExpectSameAsStandard(std::floor(unit(gen) * std::pow(10.0, 14 + k % 9)));
    ExpectSameAsStandard(static_cast<double>(gen() % 100000) / std::pow(10.0, k % 12));
  }
  // Subnormals.
  for (int k = 0; k < 8000; ++k) ExpectSameAsStandard(FromBits(gen() % (std::uint64_t{1} << 52)));
}

}  // namespace
