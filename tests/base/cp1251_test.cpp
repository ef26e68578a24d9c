// Windows-1251 conversions of elements/cp1251.h.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"

namespace {

// The round trip starts from bytes, so it holds only if bytes without a character of their own
// also get a distinct UTF-8 form and come back from it.
TEST(Cp1251, EveryByteSurvivesUtf8) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << b;
  }
  // All 256 bytes in one string, the zero byte first: the conversion has to go by the string's
  // length, not stop at a terminator, and neighbouring characters must not run together.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, EveryByteSurvivesUtf16) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::u16string wide = Cp1251ToUtf16(one);
    ASSERT_EQ(wide.size(), 1u);
    // A byte must not map to half of a surrogate pair, since a lone half converts back to "?" and
    // the byte would be lost.
    EXPECT_FALSE(wide[0] >= 0xD800 && wide[0] <= 0xDFFF);
    EXPECT_EQ(Utf16ToCp1251(wide), one) << "byte " << b;
  }
}

// Each character is compared with all earlier ones. Two bytes sharing a character could not both
// be restored by the way back.
TEST(Cp1251, DistinctBytesGiveDistinctCharacters) {
  std::vector<std::u16string> seen;
  for (int b = 0; b < 256; ++b) {
    std::u16string wide = Cp1251ToUtf16(std::string(1, static_cast<char>(b)));
    for (const auto& other : seen) EXPECT_NE(wide, other) << "byte " << b;
    seen.push_back(wide);
  }
}

TEST(Cp1251, RussianText) {
  // "Ольтеро" and "из системы" in UTF-8 and in Windows-1251.
  const std::string title = "\xD0\x9E\xD0\xBB\xD1\x8C\xD1\x82\xD0\xB5\xD1\x80\xD0\xBE";
  // Seven letters: 14 bytes of UTF-8 become 7.
  EXPECT_EQ(Utf8ToCp1251(title), "\xCE\xEB\xFC\xF2\xE5\xF0\xEE");
  EXPECT_EQ(Cp1251ToUtf8("\xCE\xEB\xFC\xF2\xE5\xF0\xEE"), title);
  EXPECT_EQ(Cp1251ToUtf16("\xCE\xEB\xFC\xF2\xE5\xF0\xEE"), u"Ольтеро");
  EXPECT_EQ(Utf16ToCp1251(u"из системы"), "\xE8\xE7 \xF1\xE8\xF1\xF2\xE5\xEC\xFB");
  // These four lie outside the run where a byte and its character differ by a constant 0x350 (0xE8
  // is U+0438), so they need entries of their own: 0xA8 is U+0401, not U+03F8.
  EXPECT_EQ(Utf16ToCp1251(u"Ёё№€"), "\xA8\xB8\xB9\x88");
  EXPECT_EQ(Cp1251ToUtf16("\xA8\xB8\xB9\x88"), u"Ёё№€");
}

TEST(Cp1251, IntoABufferAsMuchAsFitsAndNotAByteMore) {
  for (std::size_t capacity = 0; capacity <= 4; ++capacity) {
    // The '#' filling shows any write past the capacity: with capacity 2 the buffer must read E8
    // E7 and then '#'.
    char buffer[5] = {'#', '#', '#', '#', '#'};
    const std::size_t count = Utf16ToCp1251(u"\u0438\u0437 c", buffer, capacity);  // "из c"
    ASSERT_EQ(count, capacity);
    EXPECT_EQ(std::string(buffer, count), std::string("\xE8\xE7 c", capacity));
    if (capacity < 4) {
      EXPECT_EQ(buffer[capacity], '#') << "capacity " << capacity;
    }
  }
}

TEST(Cp1251, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToCp1251(u"a\u00E9b"), "a?b");       // é
  EXPECT_EQ(Utf16ToCp1251(u"\u4E2D"), "?");           // 中
  EXPECT_EQ(Utf16ToCp1251(u"x\U0001F600y"), "x?y");  // a surrogate pair: one "?"
  EXPECT_EQ(Utf16ToCp1251(std::u16string(1, char16_t(0xD800))), "?");  // lone high
  EXPECT_EQ(Utf16ToCp1251(std::u16string(1, char16_t(0xDC00))), "?");  // lone low
  // The literal is split because "b" is a hex digit and would otherwise be taken into the \xA9
  // escape.
  EXPECT_EQ(Utf8ToCp1251("a\xC3\xA9" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), "?");
  EXPECT_EQ(Utf8ToCp1251("x\xF0\x9F\x98\x80y"), "x?y");
}

TEST(Cp1251, MalformedUtf8BecomesQuestionMarks) {
  struct Row {
    std::string in;
    std::string out;
  };
  const std::vector<Row> rows = {
      {"\xFF", "?"},
      {"\x80", "?"},
      {"a\xBF" "b", "a?b"},
      {"\xC3", "?"},                 // truncated at the end
      {"a\xC3(b", "a?(b"},           // missing continuation
      {"\xE0\xA4", "??"},            // truncated three-byte form
      {"\xC0\x80", "?"},             // overlong U+0000
      {"\xC0\x80" "AB", "?AB"},       // reading goes on after it
      {"\xC1\x81", "?"},             // overlong "A"
      {"\xE0\x90\x90", "?"},         // overlong U+0410
      {"\xF0\x80\x80\x80", "?"},     // overlong four-byte
      {"\xF8\x88\x80\x80\x80", "?????"},
      {"\xED\xA0\x80", "?"},         // an encoded surrogate
      {"\xF4\x90\x80\x80", "?"},     // beyond U+10FFFF
  };
  for (const Row& row : rows) {
    std::string in = row.in;
    EXPECT_EQ(Utf8ToCp1251(in), row.out) << "input of " << in.size() << " bytes";
  }
  // Whatever the input, the output is never longer than it.
  std::string noise;
  // Counting down, C0 followed by BF is the only lead byte with a continuation byte after it.
  for (int b = 255; b >= 0; --b) noise += static_cast<char>(b);
  EXPECT_LE(Utf8ToCp1251(noise).size(), noise.size());
}

TEST(Cp1251, Empty) {
  EXPECT_EQ(Utf8ToCp1251(""), "");
  EXPECT_EQ(Cp1251ToUtf8(""), "");
  EXPECT_EQ(Cp1251ToUtf16(""), u"");
  EXPECT_EQ(Utf16ToCp1251(u""), "");
}

}  // namespace
