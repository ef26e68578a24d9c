#include "conversion/radix.h"

#include <algorithm>

// The radix routines. All arithmetic is done in std::uint32_t, so
// every sum and product wraps modulo 2^32 without undefined behaviour; the
// result is read back as signed only at the end.

namespace {

std::uint32_t ClampBase(std::uint8_t base) {
  if (base < 2) return 2;
  if (base > 36) return 36;
  return base;
}

// The digit value of every byte: "0".."9" are 0..9, "A".."Z" and "a".."z"
// are 10..35, and every other byte, including every byte from 0x80 up (the
// Cyrillic letters of Windows-1251), counts 0. The table is indexed by the
// byte taken as unsigned, so that a high byte never comes out negative.
constexpr struct DigitTable {
  std::uint8_t value[256];
  constexpr DigitTable() : value() {
    for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'Z'; ++c) value[c] = static_cast<std::uint8_t>(c - 55);
    for (int c = 'a'; c <= 'z'; ++c) value[c] = static_cast<std::uint8_t>(c - 87);
  }
} kDigits;

std::uint32_t DigitValue(char c) { return kDigits.value[static_cast<unsigned char>(c)]; }

// base^exponent modulo 2^32.
std::uint32_t Power(std::uint32_t base, std::size_t exponent) {
  std::uint32_t result = 1;
  while (exponent != 0) {
    if (exponent & 1u) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

template <std::uint32_t kBase>
char* WriteDigitsFixed(std::uint32_t magnitude, char* end) {
  do {
    std::uint32_t digit = magnitude % kBase;
    magnitude /= kBase;
    *--end = static_cast<char>(digit < 10 ? '0' + digit : 55 + digit);
  } while (magnitude != 0);
  return end;
}

char* WriteDigits(std::uint32_t magnitude, std::uint32_t base, char* end) {
  // The common bases get a constant divisor, which the compiler turns into a
  // multiplication or a shift.
  switch (base) {
    case 2:
      return WriteDigitsFixed<2>(magnitude, end);
    case 8:
      return WriteDigitsFixed<8>(magnitude, end);
    case 10:
      return WriteDigitsFixed<10>(magnitude, end);
    case 16:
      return WriteDigitsFixed<16>(magnitude, end);
    default:
      break;
  }
  do {
    std::uint32_t digit = magnitude % base;
    magnitude /= base;
    *--end = static_cast<char>(digit < 10 ? '0' + digit : 55 + digit);
  } while (magnitude != 0);
  return end;
}

}  // namespace

std::int32_t RadixToInt(std::string_view text, std::uint8_t base) {
  // The parameter holds 255 characters; anything beyond has no effect.
  if (text.size() > kMaxDigitText) text = text.substr(0, kMaxDigitText);
  const std::size_t n = text.size();

  // Each position has the weight current_base^r, with the base current on
  // arrival at that position; a digit that does not fit raises the base for
  // the positions after it. Between two raises the base is constant, so the
  // positions of such a run are summed by Horner's rule and the run's value is
  // scaled once by the weight of its last position. This gives exactly the
  // position-by-position sum, modulo 2^32, in linear time.
  std::uint32_t current = ClampBase(base);
  std::uint32_t current4 = current * current * current * current;
  std::uint32_t sum = 0;
  std::uint32_t run = 0;
  std::size_t k = 0;
  while (k < n) {
    // Four positions at a time while none of them raises the base: the
    // same sum, with a shorter chain of dependent multiplications.
    if (n - k >= 4) {
      std::uint32_t d0 = DigitValue(text[k]);
      std::uint32_t d1 = DigitValue(text[k + 1]);
      std::uint32_t d2 = DigitValue(text[k + 2]);
      std::uint32_t d3 = DigitValue(text[k + 3]);
      std::uint32_t highest = std::max(std::max(d0, d1), std::max(d2, d3));
      if (highest < current) {
        run = run * current4 + (((d0 * current + d1) * current + d2) * current + d3);
        k += 4;
        continue;
      }
    }
    std::uint32_t d = DigitValue(text[k]);
    run = run * current + d;
    if (d > current - 1) {
      sum += run * Power(current, n - 1 - k);
      run = 0;
      current = d + 1;
      current4 = current * current * current * current;
    }
    ++k;
  }
  sum += run;  // the last run ends at the last position, whose weight is 1
  return static_cast<std::int32_t>(sum);
}

std::string IntToRadix(std::int32_t value, std::uint8_t base) {
  // A negative value is written as "-" and the digits of its magnitude; the
  // magnitude of -2147483648 is 2^31, which fits in 32 unsigned bits.
  const std::uint32_t b = ClampBase(base);
  const bool negative = value < 0;
  const std::uint32_t magnitude =
      negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char buffer[33];  // 32 binary digits and a sign
  char* const end = buffer + sizeof buffer;
  char* begin = WriteDigits(magnitude, b, end);
  if (negative) *--begin = '-';
  return std::string(begin, end);
}

std::int32_t ParseDecimal(std::string_view text) {
  std::size_t k = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    k = 1;
  }
  std::uint32_t value = 0;
  for (; k < text.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(text[k]);
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}
