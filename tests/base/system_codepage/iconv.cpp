/*
 * Converts a single character each way between a CP1251 byte and a UTF-16 unit through iconv. Both
 * functions go through Convert, which opens and closes a converter on each call, and take a result
 * only if it has the exact expected length.
 */
#include <iconv.h>

#include <cstring>
#include <stdexcept>

#include "tests/base/system_code_page.h"

namespace {

// One conversion of `inSize` bytes into at most `outSize`; the number of
// bytes written, or nothing if iconv refuses the input.
std::optional<std::size_t> Convert(const char* to, const char* from, const char* in,
                                   std::size_t inSize, char* out, std::size_t outSize) {
  iconv_t converter = iconv_open(to, from);
  // Throwing keeps a missing converter from passing for an undefined byte.
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv for CP1251");
  char* inPointer = const_cast<char*>(in);
  char* outPointer = out;
  std::size_t outLeft = outSize;
  std::size_t result = iconv(converter, &inPointer, &inSize, &outPointer, &outLeft);
  iconv_close(converter);
  // iconv has counted inSize down, so a remainder means unfinished input, refused like an error.
  if (result == static_cast<std::size_t>(-1) || inSize != 0) return std::nullopt;
  return outSize - outLeft;
}

}  // namespace

std::optional<char16_t> SystemCp1251ToUtf16(unsigned char byte) {
  char in = static_cast<char>(byte);
  unsigned char out[4];
  std::optional<std::size_t> written =
      Convert("UTF-16LE", "CP1251", &in, 1, reinterpret_cast<char*>(out), sizeof out);
  if (written != 2u) return std::nullopt;
  // UTF-16LE puts the low byte first: 0xC0 gives 10 04, so 0x0410.
  return static_cast<char16_t>(out[0] | (out[1] << 8));
}

std::optional<unsigned char> SystemUtf16ToCp1251(char16_t character) {
  const char in[2] = {static_cast<char>(character & 0xFF), static_cast<char>(character >> 8)};
  char out[4];
  std::optional<std::size_t> written = Convert("CP1251", "UTF-16LE", in, 2, out, sizeof out);
  if (written != 1u) return std::nullopt;
  return static_cast<unsigned char>(out[0]);
}
