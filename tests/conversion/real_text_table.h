#pragma once

// Doubles of every kind and their texts: the table that the text of a real
// and the text of a real datum are both checked against.

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace real_text_table {

struct RealTextRow {
  double value;
  const char* text;
};

inline const std::vector<RealTextRow>& Rows() {
  using Limits = std::numeric_limits<double>;
  auto fromBits = [](std::uint64_t bits) { return std::bit_cast<double>(bits); };
  static const std::vector<RealTextRow> rows = {
      // Zero, signs and the values that are no numbers.
      {0.0, "0"},
      {-0.0, "-0"},
      {Limits::infinity(), "inf"},
      {-Limits::infinity(), "-inf"},
      {Limits::quiet_NaN(), "nan"},
      {-Limits::quiet_NaN(), "-nan"},
      {fromBits(0x7FF0000000000001), "nan"},  // a signalling NaN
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
      // The shortest text lies exactly on the halfway point to the lower
      // neighbour, which reads back as this double, whose mantissa is even.
      {4.75e21, "4.75e+21"},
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
  return rows;
}

}  // namespace real_text_table
