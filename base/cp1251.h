#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's texts are single-byte Windows-1251. These convert them to
// and from the Unicode forms the sources and the window system use; a
// character with no Windows-1251 form, or a malformed sequence, becomes "?".
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view text);
std::u16string Cp1251ToUtf16(std::string_view text);
std::string Utf16ToCp1251(std::u16string_view utf16);
// The same into a buffer of `capacity` bytes, as much of it as fits, for a
// caller that must not need memory; gives the number of bytes written.
std::size_t Utf16ToCp1251(std::u16string_view utf16, char* out, std::size_t capacity);
// The one UTF-16 unit of a Windows-1251 byte.
char16_t Cp1251ByteToUtf16(char byte);
