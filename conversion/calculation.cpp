#include "conversion/calculation.h"

#include <limits>

Calculation Calculate(Operation operation, std::int32_t a, std::int32_t b) {
  // The wrapping operations are done in unsigned arithmetic, where they are
  // defined, and read back as signed.
  const std::uint32_t ua = static_cast<std::uint32_t>(a);
  const std::uint32_t ub = static_cast<std::uint32_t>(b);
  switch (operation) {
    case Operation::kAdd:
      return static_cast<std::int32_t>(ua + ub);
    case Operation::kSubtract:
      return static_cast<std::int32_t>(ua - ub);
    case Operation::kMultiply:
      return static_cast<std::int32_t>(ua * ub);
    case Operation::kDivide:
      break;
  }
  if (b == 0) return CalculationFault::kDivisionByZero;
  if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
    return CalculationFault::kIntegerOverflow;
  return a / b;
}
