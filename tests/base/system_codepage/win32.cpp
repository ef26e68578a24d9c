/*
 * Converts a single character each way through the Windows code page functions, where a count
 * other than 1 means no mapping.
 */
#include <windows.h>

#include "tests/base/system_code_page.h"

namespace {
constexpr UINT kCp1251 = 1251;
}  // namespace

std::optional<char16_t> SystemCp1251ToUtf16(unsigned char byte) {
  const char in = static_cast<char>(byte);
  wchar_t out[2];
  int written = MultiByteToWideChar(kCp1251, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
  if (written != 1) return std::nullopt;
  return static_cast<char16_t>(out[0]);
}

std::optional<unsigned char> SystemUtf16ToCp1251(char16_t character) {
  const wchar_t in = static_cast<wchar_t>(character);
  char out[4];
  BOOL usedDefault = FALSE;
  int written = WideCharToMultiByte(kCp1251, WC_NO_BEST_FIT_CHARS, &in, 1, out, sizeof out,
                                    nullptr, &usedDefault);
  // For an unmappable character the call still writes a default character and returns 1, so only
  // usedDefault tells it apart.
  if (written != 1 || usedDefault) return std::nullopt;
  return static_cast<unsigned char>(out[0]);
}
