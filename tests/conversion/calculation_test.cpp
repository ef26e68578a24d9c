// Calculate: the four operations on 32-bit integers and the two faults.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "conversion/calculation.h"

namespace {

// Has no positive counterpart in 32 bits: its magnitude, 2^31, is one more than kMax.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

constexpr Operation kAdd = Operation::kAdd;
constexpr Operation kSubtract = Operation::kSubtract;
constexpr Operation kDivide = Operation::kDivide;
constexpr Operation kMultiply = Operation::kMultiply;
constexpr CalculationFault kDivisionByZero = CalculationFault::kDivisionByZero;
constexpr CalculationFault kIntegerOverflow = CalculationFault::kIntegerOverflow;

// One case, read as a, operation, b. The result is given either as a number or as a fault, so both
// kinds share one table.
struct CalculationRow {
  std::int32_t a;
  Operation operation;
  std::int32_t b;
  Calculation result;
};

TEST(Calculate, Table) {
  // Expected numbers are the exact results modulo 2^32, read as signed. kMax * 2 is 2^32 - 2,
  // hence -2; 0 - kMin and kMin * -1 are both 2^31, which reads as kMin again. In division, kMin /
  // -1 is that same 2^31 but must be a fault, and a zero divisor is a division by zero even under
  // kMin.
  const std::vector<CalculationRow> rows = {
      {255, kAdd, 1, 256},
      {-7, kAdd, 3, -4},
      {kMax, kAdd, 1, kMin},  // wraps
      {kMin, kAdd, kMin, 0},
      {-1, kAdd, -1, -2},
      {10, kSubtract, 3, 7},
      {3, kSubtract, 10, -7},
      {kMin, kSubtract, 1, kMax},  // wraps
      {0, kSubtract, kMin, kMin},
      {35, kMultiply, 35, 1225},
      {65536, kMultiply, 65536, 0},  // 2^32 wraps to 0
      {kMax, kMultiply, 2, -2},
      {kMin, kMultiply, -1, kMin},
      {-3, kMultiply, 7, -21},
      {100, kDivide, 7, 14},  // the remainder is dropped
      {7, kDivide, 2, 3},
      {-7, kDivide, 2, -3},  // truncated toward zero
      {7, kDivide, -2, -3},
      {-7, kDivide, -2, 3},
      {1, kDivide, 2, 0},
      {kMin, kDivide, 1, kMin},
      {kMin, kDivide, 2, -1073741824},
      {kMax, kDivide, -1, -kMax},
      {kMin, kDivide, -2, 1073741824},
      {12, kDivide, 0, kDivisionByZero},
      {0, kDivide, 0, kDivisionByZero},
      {kMin, kDivide, 0, kDivisionByZero},
      {kMin, kDivide, -1, kIntegerOverflow},  // the one quotient beyond 32 bits
      // Only division faults.
      {12, kAdd, 0, 12},
      {12, kSubtract, 0, 12},
      {12, kMultiply, 0, 0},
  };
  for (const CalculationRow& row : rows) {
    // Names the failing row, with the operation as its enum number.
    SCOPED_TRACE(testing::Message() << row.a << " op " << static_cast<int>(row.operation) << " "
                                    << row.b);
    // The operation goes first here, unlike in the row. EXPECT lets the remaining rows run after a
    // mismatch.
    EXPECT_EQ(Calculate(row.operation, row.a, row.b), row.result);
  }
}

}  // namespace
