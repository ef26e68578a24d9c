#pragma once

#include <cstdint>

#include "conversion/calculation.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// The index that names an operation to the calculator element: its place in
// `Operation`, 0 +, 1 -, 2 /, 3 *.
constexpr std::uint16_t OperationIndex(Operation operation) {
  return static_cast<std::uint16_t>(operation);
}

// The calculator element: pulls two operand texts and three bases,
// applies the operation whose index comes with doCalc (`OperationIndex`)
// and fires the result's digit text in the result base; any other index
// fires the empty text. A zero divisor and the quotient -2147483648 / -1
// throw a recoverable Exception ("Division by zero", "Integer overflow") and
// fire nothing.
class THIInlineCode_D99804 {
 public:
  Link Number1;     // digit text of operand 1
  Link Number2;     // digit text of operand 2
  Link Base1;       // base of operand 1
  Link Base2;       // base of operand 2
  Link ResultBase;  // base of the result
  Link onResult;    // the result text

  void doCalc(TData& d, std::uint16_t index);
};
