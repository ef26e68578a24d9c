// The text of a real, against a table and against the standard library's
// shortest text of a double.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "conversion/real_text.h"
#include "tests/conversion/real_text_table.h"

namespace {

using Limits = std::numeric_limits<double>;

std::string StandardText(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

TEST(RealText, Table) {
  for (const real_text_table::RealTextRow& row : real_text_table::Rows()) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(RealText(row.value), row.text);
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
