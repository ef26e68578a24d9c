#include "elements/kinds/calculator.h"

#include <optional>
#include <string>
#include <variant>

#include "conversion/calculation.h"
#include "conversion/radix.h"
#include "base/exception.h"

namespace {

// The operation that the index of doCalc names, as the scheme numbers the
// buttons "+", "-", "/" and "*"; none for any other index.
std::optional<Operation> OperationOfIndex(std::int32_t index) {
  switch (index) {
    case 0:
      return Operation::kAdd;
    case 1:
      return Operation::kSubtract;
    case 2:
      return Operation::kDivide;
    case 3:
      return Operation::kMultiply;
    default:
      return std::nullopt;
  }
}

// Throws a calculation fault as the processor's division fault is reported,
// with the address of the code that raised it: the return address of this
// call, a place inside doCalc.
[[noreturn]] __attribute__((noinline)) void RaiseDivisionFault(const char* message) {
  throw Exception(message, __builtin_return_address(0), /*recoverable=*/true);
}

std::int32_t Operand(const std::string& text, std::int32_t base) {
  return RadixToInt(text, static_cast<std::uint8_t>(base));
}

}  // namespace

void THIInlineCode_D99804::doCalc(TData& d, std::uint16_t /*index*/) {
  // All five points are pulled, in this order, before the index is looked at.
  std::string text1 = ToText(Number1.Pull());
  std::string text2 = ToText(Number2.Pull());
  std::int32_t base1 = ToInt(Base1.Pull());
  std::int32_t base2 = ToInt(Base2.Pull());
  std::int32_t resultBase = ToInt(ResultBase.Pull());
  const std::optional<Operation> operation = OperationOfIndex(ToInt(d));
  if (!operation) {
    onResult.Fire(TData::Str(std::string()));
    return;
  }

  // Each operand in its own base: a raise of the base by an oversized digit
  // stays within that operand's text.
  const Calculation result = Calculate(*operation, Operand(text1, base1), Operand(text2, base2));
  if (const CalculationFault* fault = std::get_if<CalculationFault>(&result)) {
    switch (*fault) {
      case CalculationFault::kDivisionByZero:
        RaiseDivisionFault("Division by zero");
      case CalculationFault::kIntegerOverflow:
        RaiseDivisionFault("Integer overflow");
    }
  }
  const std::int32_t value = std::get<std::int32_t>(result);
  onResult.Fire(TData::Str(IntToRadix(value, static_cast<std::uint8_t>(resultBase))));
}
