#pragma once

#include <string>
#include <string_view>

namespace tk::win32 {

// The window system's UTF-16 form of a Windows-1251 text, and back; a
// character with no Windows-1251 form becomes "?".
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

}  // namespace tk::win32
