#include "elements/kinds/calculator.h"

#include <optional>
#include <string>
#include <variant>

#include "base/exception.h"
#include "base/fault_texts.h"
#include "conversion/radix.h"

namespace {

// The operation that the index of doCalc names; none for an index past the
// four.
std::optional<Operation> OperationOfIndex(std::int32_t index) {
  if (index < 0 || index > OperationIndex(Operation::kMultiply)) return std::nullopt;
  return static_cast<Operation>(index);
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
        RaiseDivisionFault(fault_text::kDivisionByZero);
      case CalculationFault::kIntegerOverflow:
        RaiseDivisionFault(fault_text::kIntegerOverflow);
    }
  }
  const std::int32_t value = std::get<std::int32_t>(result);
  onResult.Fire(TData::Str(IntToRadix(value, static_cast<std::uint8_t>(resultBase))));
}
