#pragma once

// The radix routines and the decimal parsing rule followed step by step, as
// slowly as they are stated: the references that the production routines
// are checked against, in the tests and by the fuzzers.

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

inline std::uint32_t ClampedBase(std::uint8_t base) { return base < 2 ? 2 : base > 36 ? 36 : base; }

// Sign, then decimal digits up to the first other character, modulo 2^32.
inline std::int32_t ParseDecimal(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t k = 0;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    k = 1;
  } else if (text[0] == '+') {
    k = 1;
  }
  std::uint32_t value = 0;
  while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
    value = value * 10u + static_cast<std::uint32_t>(text[k] - '0');
    ++k;
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

// The weight of each position computed afresh by r multiplications with the
// base current on arrival there; a digit that does not fit raises the base.
inline std::int32_t RadixToInt(std::string_view text, std::uint8_t givenBase) {
  if (text.size() > 255) text = text.substr(0, 255);
  std::uint32_t base = ClampedBase(givenBase);
  const std::size_t n = text.size();
  std::uint32_t sum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t r = n - 1 - k;
    std::uint32_t weight = 1;
    for (std::size_t j = 0; j < r; ++j) weight *= base;
    unsigned char c = static_cast<unsigned char>(text[k]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    std::uint32_t d = 0;
    if (c >= 'A' && c <= 'Z') {
      d = c - 55u;
    } else {
      const char one = static_cast<char>(c);
      d = static_cast<std::uint32_t>(ParseDecimal(std::string_view(&one, 1)));
    }
    if (d > base - 1) base = d + 1;
    sum += d * weight;
  }
  return static_cast<std::int32_t>(sum);
}

// Repeated division, least significant digit first; a negative value is
// written as "-" and the digits of its magnitude.
inline std::string IntToRadix(std::int32_t value, std::uint8_t givenBase) {
  const std::uint32_t base = ClampedBase(givenBase);
  if (value == 0) return "0";
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::string reversed;
  while (magnitude != 0) {
    const std::uint32_t digit = magnitude % base;
    reversed += static_cast<char>(digit < 10 ? '0' + digit : 'A' + (digit - 10));
    magnitude /= base;
  }
  if (value < 0) reversed += '-';
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace reference
