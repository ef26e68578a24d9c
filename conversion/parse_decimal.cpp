#include "conversion/radix.h"

// An optional sign and the decimal digits after it, up to the first other
// character; a value that does not fit wraps modulo 2^32.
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
