#include "conversion/calculator.h"

#include <limits>
#include <string>

#include "conversion/radix.h"
#include "elements/exception.h"

namespace {

// Throws the calculator's fault with the address of the code that raised it:
// the return address of this call, a place inside doCalc.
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
  std::int32_t operation = ToInt(d);

  if (operation < 0 || operation > 3) {
    onResult.Fire(TData::Str(std::string()));
    return;
  }

  // Each operand in its own base: a raise of the base by an oversized digit
  // stays within that operand's text.
  std::int32_t a = Operand(text1, base1);
  std::int32_t b = Operand(text2, base2);
  std::uint32_t ua = static_cast<std::uint32_t>(a);
  std::uint32_t ub = static_cast<std::uint32_t>(b);
  std::int32_t result = 0;
  switch (operation) {
    case 0:
      result = static_cast<std::int32_t>(ua + ub);
      break;
    case 1:
      result = static_cast<std::int32_t>(ua - ub);
      break;
    case 2:
      if (b == 0) RaiseDivisionFault("Division by zero");
      if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        RaiseDivisionFault("Integer overflow");
      result = a / b;
      break;
    default:
      result = static_cast<std::int32_t>(ua * ub);
      break;
  }
  onResult.Fire(TData::Str(IntToRadix(result, static_cast<std::uint8_t>(resultBase))));
}
