// The radix routines and the decimal parsing rule on arbitrary bytes in any
// 8-bit base, against the step-by-step references, and their round trips.
// Input: the base RadixToInt reads in, the base IntToRadix writes in, then
// the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/radix.h"
#include "fuzz/check.h"
#include "tests/conversion/reference/radix_reference.h"

namespace {

std::uint32_t Magnitude(std::int32_t value) {
  return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

// Every value is written as the reference writes it, and read back: by
// RadixToInt as its magnitude (a sign counts as the digit 0), by
// ParseDecimal exactly when the base is 10.
void CheckWritten(std::int32_t value, std::uint8_t base) {
  const std::string text = IntToRadix(value, base);
  FUZZ_CHECK(text == reference::IntToRadix(value, base));
  FUZZ_CHECK(!text.empty() && text.size() <= 33);
  FUZZ_CHECK(static_cast<std::uint32_t>(RadixToInt(text, base)) == Magnitude(value));
  FUZZ_CHECK(ParseDecimal(IntToRadix(value, 10)) == value);
}

// A text made only of digits that fit the base, whose value fits in 31 bits,
// comes back in upper case without its leading zeros.
void CheckDigitsRoundTrip(std::string_view text, std::uint8_t givenBase) {
  const std::uint32_t base = reference::ClampedBase(givenBase);
  if (text.empty() || text.size() > kMaxDigitText) return;
  std::uint64_t value = 0;
  std::string canonical;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 32);
    std::uint32_t digit = u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'Z' ? u - 55u : 99;
    if (digit >= base) return;
    value = value * base + digit;
    if (value > 2147483647u) return;
    if (!canonical.empty() || digit != 0) canonical += static_cast<char>(u);
  }
  if (canonical.empty()) canonical = "0";
  FUZZ_CHECK(RadixToInt(text, givenBase) == static_cast<std::int32_t>(value));
  FUZZ_CHECK(IntToRadix(static_cast<std::int32_t>(value), givenBase) == canonical);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t readBase = data[0];
  const std::uint8_t writeBase = data[1];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::int32_t read = RadixToInt(text, readBase);
  FUZZ_CHECK(read == reference::RadixToInt(text, readBase));
  const std::int32_t parsed = ParseDecimal(text);
  FUZZ_CHECK(parsed == reference::ParseDecimal(text));

  CheckWritten(read, writeBase);
  CheckWritten(parsed, writeBase);
  CheckDigitsRoundTrip(text, readBase);
  return 0;
}
