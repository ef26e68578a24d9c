#include "base/cp1251.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are the
// contiguous Cyrillic letters U+0410 to U+044F. 0x98 has no character in the
// code page and stands for U+0098, so that every byte survives a round trip.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t ByteToCodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

char CodePointToByte(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (std::size_t k = 0; k < kHighHalf.size(); ++k) {
    if (kHighHalf[k] == cp) return static_cast<char>(0x80 + k);
  }
  return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t k = 0;
  while (k < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[k]);
    std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    bool ok = extra < 4 && k + extra < utf8.size();
    char32_t cp = lead & (0x7F >> extra);
    for (std::size_t j = 1; ok && j <= extra; ++j) {
      unsigned char c = static_cast<unsigned char>(utf8[k + j]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';  // a malformed byte stands for one unknown character
      ++k;
      continue;
    }
    // An overlong form (such as C0 80 for U+0000, or E0 90 90 for U+0410) is
    // malformed too: the whole sequence stands for one unknown character.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra]) {
      out += '?';
      k += extra + 1;
      continue;
    }
    out += CodePointToByte(cp);
    k += extra + 1;
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

char16_t Cp1251ByteToUtf16(char byte) {
  return static_cast<char16_t>(ByteToCodePoint(static_cast<unsigned char>(byte)));
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += Cp1251ByteToUtf16(c);
  return out;
}

std::size_t Utf16ToCp1251(std::u16string_view utf16, char* out, std::size_t capacity) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < utf16.size() && count < capacity; ++k) {
    char16_t u = utf16[k];
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < utf16.size() && utf16[k + 1] >= 0xDC00 &&
        utf16[k + 1] <= 0xDFFF) {
      ++k;  // a character outside the basic plane: one "?" for the pair
      out[count++] = '?';
      continue;
    }
    out[count++] = CodePointToByte(u);
  }
  return count;
}

std::string Utf16ToCp1251(std::u16string_view utf16) {
  std::string out(utf16.size(), '\0');
  out.resize(Utf16ToCp1251(utf16, out.data(), out.size()));
  return out;
}
