// The Windows-1251 table of elements/cp1251.h against the system's own
// converter, byte by byte and character by character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "tests/base/system_code_page.h"

namespace {

// The UTF-8 form of a character of the basic plane.
std::string Utf8Of(char16_t u) {
  if (u < 0x80) return std::string(1, static_cast<char>(u));
  if (u < 0x800) {
    return {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
  }
  return {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
          static_cast<char>(0x80 | (u & 0x3F))};
}

TEST(Cp1251AgainstTheSystem, EveryByteGivesTheSystemsCharacter) {
  std::vector<int> undefined;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE("byte " + std::to_string(b));
    const char byte = static_cast<char>(b);
    const std::u16string ours = Cp1251ToUtf16(std::string(1, byte));
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, byte)), Utf8Of(ours[0]));
    if (std::optional<char16_t> system = SystemCp1251ToUtf16(static_cast<unsigned char>(b))) {
      EXPECT_EQ(static_cast<int>(ours[0]), static_cast<int>(*system));
    } else {
      // A byte the code page leaves without a character stands for the code
      // point of its own number, so that it survives a round trip.
      undefined.push_back(b);
      EXPECT_EQ(static_cast<int>(ours[0]), b);
    }
  }
  // The system may map it through to U+0098 as well.
  EXPECT_TRUE(undefined.empty() || undefined == std::vector<int>{0x98});
}

TEST(Cp1251AgainstTheSystem, EveryCharacterGivesTheSystemsByteOrAQuestionMark) {
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;  // halves of pairs: their own rule
    const char16_t character = static_cast<char16_t>(u);
    const std::string ours = Utf16ToCp1251(std::u16string(1, character));
    ASSERT_EQ(ours.size(), 1u) << "U+" << std::hex << static_cast<int>(u);
    EXPECT_EQ(Utf8ToCp1251(Utf8Of(character)), ours);
    const unsigned char byte = static_cast<unsigned char>(ours[0]);
    if (std::optional<unsigned char> system = SystemUtf16ToCp1251(character)) {
      EXPECT_EQ(static_cast<int>(byte), static_cast<int>(*system))
          << "U+" << std::hex << static_cast<int>(u);
    } else if (u == 0x98) {
      EXPECT_EQ(byte, 0x98);  // the undefined byte's own character
    } else {
      EXPECT_EQ(ours, "?") << "U+" << std::hex << static_cast<int>(u);
    }
  }
}

}  // namespace
