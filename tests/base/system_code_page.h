#pragma once

// The system's own Windows-1251 converter, to check the program's table
// against: glibc's iconv natively, the code page functions of Windows in the
// Windows build.

#include <optional>

// The character of a byte; nothing where the code page defines none.
std::optional<char16_t> SystemCp1251ToUtf16(unsigned char byte);
// The byte of a character; nothing where the code page has none for it
// (no best-fit substitutes).
std::optional<unsigned char> SystemUtf16ToCp1251(char16_t character);
