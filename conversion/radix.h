#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Digit texts are single-byte; only ASCII digits and letters carry digit
// values. A base arrives as 8 bits and is clamped to 2..36.
inline constexpr std::size_t kMaxDigitText = 255;

// Only the first kMaxDigitText characters of the text count.
std::int32_t RadixToInt(std::string_view text, std::uint8_t base);
std::string IntToRadix(std::int32_t value, std::uint8_t base);
std::int32_t ParseDecimal(std::string_view text);
