#include "toolkit/win32/wide_text.h"

#include "base/cp1251.h"

namespace tk::win32 {

std::wstring ToWide(std::string_view text) {
  std::u16string utf16 = Cp1251ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string FromWide(std::wstring_view text) {
  return Utf16ToCp1251(std::u16string(text.begin(), text.end()));
}

}  // namespace tk::win32
