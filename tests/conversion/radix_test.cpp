// RadixToInt, IntToRadix and ParseDecimal.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "conversion/radix.h"
#include "tests/conversion/reference/radix_reference.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct RadixToIntRow {
  const char* text;
  std::vector<int> bases;
  std::int32_t result;
};

TEST(RadixToInt, EdgeTable) {
  const std::vector<int> any = {0, 1, 2, 10, 16, 36, 37, 255};
  const std::vector<RadixToIntRow> rows = {
      {"", any, 0},
      {"101", {2}, 5},
      {"ff", {16}, 255},
      {"Zz", {36}, 1295},
      {"z", {10}, 35},
      {"12", {0, 1}, 4},
      {"12", {37, 255}, 38},
      {"19", {2}, 11},
      {"91", {2}, 19},
      {"FF", {2}, 45},
      {"A1", {10}, 101},
      {"AA1", {10}, 1111},
      {"1 0", {10}, 100},
      {"-5", {10}, 5},
      {"1.5", {10}, 105},
      {"7FFFFFFF", {16}, 2147483647},
      {"80000000", {16}, kMin},
      {"FFFFFFFF", {16}, -1},
      {"100000000", {16}, 0},
      {"2147483648", {10}, kMin},
      {"4294967297", {10}, 1},
      {"11111111111111111111111111111111", {2}, -1},
      {"ZZZZZZ", {36}, -2118184961},
      // Texts of 4 characters and more with a digit equal to the base, or one
      // above it, in each position where a read of the vector path begins or
      // ends: below 16 characters it reads two words that overlap, of 4 bytes
      // up to 7 characters and of 8 from 8; from 16 on, chunks of 16 (two at
      // once while neither raises the base) and a last chunk that overlaps
      // the one before. All around the digit stands the highest digit that
      // fits (1, 9, f, Y), which still fits after the raise. With n
      // characters and m after the digit, modulo 2^32: the digit b in base b
      // gives b^n + (b - 1)((b + 1)^m - 1)/b, the digit b + 1 gives
      // b^n + b^m + (b - 1)((b + 2)^m - 1)/(b + 1). In the last position a
      // raise has nothing after it: the digit counts as itself, raised or
      // not, and the row checks the value read in its lane.
      // No digit reaches 36: Z, equal to 35, raises 35 to 36, and in 36 (and
      // what clamps to it) Z fits in every position.
      // 4 characters: one word of 4, read twice.
      {"2111", {2}, 29},  // 2 * 2^3, then 111 in base 3: 16 + 13
      {"A999", {10}, 11197},  // 10 * 10^3, then 999 in base 11: 10000 + 1197
      {"gfff", {16}, 70141},  // 16 * 16^3, then fff in base 17: 65536 + 4605
      {"ZYYY", {35}, 1545947},  // 35 * 35^3, then YYY in base 36: 1500625 + 45322
      {"3111", {2}, 45},  // 3 * 2^3, then 111 in base 4: 24 + 21
      {"1112", {2}, 16},  // 8 + 4 + 2 + 2: nothing after the 2 to raise
      {"999A", {10}, 10000},  // 9990 + 10
      {"fffg", {16}, 65536},  // 65520 + 16
      {"YYYZ", {35}, 1500625},  // YYY0 is 35^4 - 35, then Z is 35
      {"1113", {2}, 17},  // 8 + 4 + 2 + 3
      {"ZZZZ", {36, 37, 255}, 1679615},  // 36^4 - 1
      // 6: words of 4 at 0..3 and 2..5.
      {"211111", {2}, 185},  // 64, then 11111 in base 3: 64 + 121
      {"A99999", {10}, 1144945},
      {"gfffff", {16}, 18108331},
      {"ZYYYYY", {35}, 1897004195},
      {"311111", {2}, 437},
      {"112111", {2}, 77},  // 32 + 16 + 16, then 111 in base 3: 64 + 13
      {"99A999", {10}, 1001197},
      {"ffgfff", {16}, 16781821},
      {"YYZYYY", {35}, 1838310947},
      {"113111", {2}, 93},
      {"111211", {2}, 68},  // 32 + 16 + 8 + 8, then 11 in base 3: 64 + 4
      {"999A99", {10}, 1000108},
      {"fffgff", {16}, 16777486},
      {"YYYZYY", {35}, 1838266883},
      {"111311", {2}, 73},
      {"111112", {2}, 64},  // 32 + 16 + 8 + 4 + 2 + 2
      {"99999A", {10}, 1000000},
      {"fffffg", {16}, 16777216},
      {"YYYYYZ", {35}, 1838265625},
      {"111113", {2}, 65},
      {"ZZZZZZ", {36, 37, 255}, -2118184961},
      // 8: one word of 8, read twice.
      {"21111111", {2}, 1349},
      {"A9999999", {10}, 117538453},
      {"gfffffff", {16}, 384692505},
      {"ZYYYYYYY", {35}, 128304171},
      {"31111111", {2}, 5845},
      {"11111112", {2}, 256},
      {"9999999A", {10}, 100000000},
      {"fffffffg", {16}, 0},  // 16^8 = 2^32
      {"YYYYYYYZ", {35}, 1312527521},
      {"11111113", {2}, 257},
      {"ZZZZZZZZ", {36, 37, 255}, -683606017},
      // 12: words of 8 at 0..7 and 4..11.
      {"211111111111", {2}, 92669},
      {"A99999999999", {10}, -1644914179},
      {"gfffffffffff", {16}, -747552971},
      {"ZYYYYYYYYYYY", {35}, 1558645755},
      {"311111111111", {2}, 1404245},
      {"111121111111", {2}, 5189},
      {"9999A9999999", {10}, -709841515},
      {"ffffgfffffff", {16}, 384692505},
      {"YYYYZYYYYYYY", {35}, -1445426181},
      {"111131111111", {2}, 9685},
      {"111111121111", {2}, 4136},
      {"9999999A9999", {10}, -727366792},
      {"fffffffgffff", {16}, 78300},
      {"YYYYYYYZYYYY", {35}, -259571205},
      {"111111131111", {2}, 4197},
      {"111111111112", {2}, 4096},
      {"99999999999A", {10}, -727379968},
      {"fffffffffffg", {16}, 0},
      {"YYYYYYYYYYYZ", {35}, -261202831},
      {"111111111113", {2}, 4097},
      {"ZZZZZZZZZZZZ", {36, 37, 255}, -520093697},
      // 16: one chunk, 0..15.
      {"2111111111111111", {2}, 7239989},
      {"A999999999999999", {10}, -1380716059},
      {"gfffffffffffffff", {16}, -432030639},
      {"ZYYYYYYYYYYYYYYY", {35}, -8831797},
      {"3111111111111111", {2}, 358012245},
      {"1111111111111112", {2}, 65536},
      {"999999999999999A", {10}, 1874919424},
      {"fffffffffffffffg", {16}, 0},
      {"YYYYYYYYYYYYYYYZ", {35}, -192901823},
      {"1111111111111113", {2}, 65537},
      {"ZZZZZZZZZZZZZZZZ", {36, 37, 255}, -1},  // 36^16 - 1, and 36^16 = 2^32 * 9^16
      // 20: the chunk 0..15, then the last chunk, 4..19, of which 16..19 are unread.
      {"21111111111111111111", {2}, 582179309},
      {"A9999999999999999999", {10}, 1449950541},
      {"gfffffffffffffffffff", {16}, -1610667923},
      {"ZYYYYYYYYYYYYYYYYYYY", {35}, 1239230107},
      {"31111111111111111111", {2}, 1433228629},
      {"11111111111111121111", {2}, 1048616},
      {"999999999999999A9999", {10}, 1662006136},
      {"fffffffffffffffgffff", {16}, 78300},
      {"YYYYYYYYYYYYYYYZYYYY", {35}, -1090691941},
      {"11111111111111131111", {2}, 1048677},
      {"11111111111111112111", {2}, 1048589},
      {"9999999999999999A999", {10}, 1661994157},
      {"ffffffffffffffffgfff", {16}, 4605},
      {"YYYYYYYYYYYYYYYYZYYY", {35}, -1092278245},
      {"11111111111111113111", {2}, 1048605},
      {"11111111111111111112", {2}, 1048576},
      {"9999999999999999999A", {10}, 1661992960},
      {"fffffffffffffffffffg", {16}, 0},
      {"YYYYYYYYYYYYYYYYYYYZ", {35}, -1092323567},
      {"11111111111111111113", {2}, 1048577},
      {"ZZZZZZZZZZZZZZZZZZZZ", {36, 37, 255}, -1},
      // 40: 0..31 as two chunks at once, or as 0..15 and 16..31 where one of
      // them raises the base; then the last chunk, 24..39, of which 32..39
      // are unread.
      {"2111111111111111111111111111111111111111", {2}, 1546648581},
      {"A999999999999999999999999999999999999999", {10}, 446579413},
      {"gfffffffffffffffffffffffffffffffffffffff", {16}, -1826388487},
      {"ZYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY", {35}, 346128043},  // 36^m is 0 modulo 2^32 from m = 16
      {"3111111111111111111111111111111111111111", {2}, 1431655765},
      {"1111111111111112111111111111111111111111", {2}, -519152528},
      {"999999999999999A999999999999999999999999", {10}, -358506928},
      {"fffffffffffffffgffffffffffffffffffffffff", {16}, 1637448744},
      {"YYYYYYYYYYYYYYYZYYYYYYYYYYYYYYYYYYYYYYYY", {35}, 346128043},  // as at 0
      {"1111111111111113111111111111111111111111", {2}, 1448432981},
      {"1111111111111111211111111111111111111111", {2}, -173050843},
      {"9999999999999999A99999999999999999999999", {10}, 748311605},
      {"ffffffffffffffffgfffffffffffffffffffffff", {16}, -1924840567},
      {"YYYYYYYYYYYYYYYYZYYYYYYYYYYYYYYYYYYYYYYY", {35}, 346128043},  // as at 0
      {"1111111111111111311111111111111111111111", {2}, 1440044373},
      {"1111111111111111111111111111111211111111", {2}, 3280},
      {"9999999999999999999999999999999A99999999", {10}, 192922992},
      {"fffffffffffffffffffffffffffffffgffffffff", {16}, -2050161992},
      {"YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYZYYYYYYYY", {35}, -1667793237},
      {"1111111111111111111111111111111311111111", {2}, 22101},
      {"1111111111111111111111111111111121111111", {2}, 1093},
      {"99999999999999999999999999999999A9999999", {10}, 17538453},
      {"ffffffffffffffffffffffffffffffffgfffffff", {16}, 384692505},
      {"YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYZYYYYYYY", {35}, 1125318315},
      {"1111111111111111111111111111111131111111", {2}, 5589},
      {"1111111111111111111111111111111111111112", {2}, 0},
      {"999999999999999999999999999999999999999A", {10}, 0},
      {"fffffffffffffffffffffffffffffffffffffffg", {16}, 0},
      {"YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYZ", {35}, -1985425631},
      {"1111111111111111111111111111111111111113", {2}, 1},
      {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", {36, 37, 255}, -1},

  };
  for (const RadixToIntRow& row : rows) {
    for (int base : row.bases) {
      SCOPED_TRACE(std::string("text \"") + row.text + "\" base " + std::to_string(base));
      EXPECT_EQ(RadixToInt(row.text, static_cast<std::uint8_t>(base)), row.result);
      EXPECT_EQ(reference::RadixToInt(row.text, static_cast<std::uint8_t>(base)), row.result);
    }
  }
}

TEST(RadixToInt, LeavesTheCallersTextAlone) {
  const std::string text = "ff";
  EXPECT_EQ(RadixToInt(text, 16), 255);
  EXPECT_EQ(text, "ff");
}

struct IntToRadixRow {
  std::int32_t value;
  std::vector<int> bases;
  const char* text;
};

TEST(IntToRadix, EdgeTable) {
  const std::string ones31(31, '1');
  const std::vector<IntToRadixRow> rows = {
      {0, {0, 1, 2, 10, 16, 36, 37, 255}, "0"},
      {5, {2}, "101"},
      {255, {16}, "FF"},
      {255, {2}, "11111111"},
      {35, {36}, "Z"},
      {36, {36}, "10"},
      {1295, {36}, "ZZ"},
      {2147483647, {16}, "7FFFFFFF"},
      {2147483647, {2}, ones31.c_str()},
      {10, {0, 1}, "1010"},
      {10, {37, 38, 100, 200, 255}, "A"},
  };
  for (const IntToRadixRow& row : rows) {
    for (int base : row.bases) {
      SCOPED_TRACE("value " + std::to_string(row.value) + " base " + std::to_string(base));
      EXPECT_EQ(IntToRadix(row.value, static_cast<std::uint8_t>(base)), row.text);
    }
  }
}

TEST(IntToRadix, WritesOnlyDigitsAndUpperCaseLetters) {
  for (int base = 2; base <= 36; ++base) {
    for (std::int32_t value : {1, 35, 36, 1000, 123456789, kMax}) {
      std::string text = IntToRadix(value, static_cast<std::uint8_t>(base));
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text[0], '0');
      for (char c : text) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << text;
      }
      EXPECT_LE(text.size(), 32u);
    }
  }
}

TEST(IntToRadix, NegativeValuesAreSignAndMagnitude) {
  for (int base = 0; base <= 255; ++base) {
    EXPECT_EQ(IntToRadix(-1, static_cast<std::uint8_t>(base)), "-1") << "base " << base;
  }
  EXPECT_EQ(IntToRadix(kMin, 16), "-80000000");
  EXPECT_EQ(IntToRadix(kMin, 2), "-1" + std::string(31, '0'));
  EXPECT_EQ(IntToRadix(kMin, 10), "-2147483648");
  EXPECT_EQ(IntToRadix(kMin, 36), "-ZIK0ZK");
  EXPECT_EQ(IntToRadix(-10, 10), "-10");
  EXPECT_EQ(IntToRadix(-255, 16), "-FF");
  EXPECT_EQ(IntToRadix(-35, 36), "-Z");
  EXPECT_EQ(IntToRadix(-10, 0), "-1010");
  EXPECT_EQ(IntToRadix(-10, 200), "-A");
  EXPECT_EQ(IntToRadix(kMax, 10), "2147483647");
}

TEST(IntToRadix, NegativeTextReadsBackAsItsMagnitude) {
  // RadixToInt counts the sign as the digit 0.
  EXPECT_EQ(RadixToInt("-1", 10), 1);
  EXPECT_EQ(RadixToInt("-FF", 16), 255);
  EXPECT_EQ(RadixToInt(IntToRadix(kMin, 16), 16), kMin);  // 2^31 read as signed
  std::mt19937 gen(20261222);
  std::uniform_int_distribution<std::int32_t> values(kMin + 1, -1);
  for (int base = 2; base <= 36; ++base) {
    for (int k = 0; k < 50; ++k) {
      std::int32_t v = values(gen);
      std::string text = IntToRadix(v, static_cast<std::uint8_t>(base));
      std::string expected = "-";  // (not "-" + ...: a -Wrestrict false alarm of GCC 12)
      expected += IntToRadix(-v, static_cast<std::uint8_t>(base));
      ASSERT_EQ(text, expected);
      ASSERT_EQ(RadixToInt(text, static_cast<std::uint8_t>(base)), -v) << text;
    }
  }
}

TEST(RadixRoundTrip, Examples) {
  EXPECT_EQ(IntToRadix(RadixToInt("00ff", 16), 16), "FF");
  EXPECT_EQ(IntToRadix(RadixToInt("000", 10), 10), "0");
  EXPECT_EQ(IntToRadix(RadixToInt("000", 2), 2), "0");
  EXPECT_EQ(IntToRadix(RadixToInt("zz", 36), 36), "ZZ");
}

// For texts of digits valid in the base with a value from 0 to 2147483647,
// IntToRadix of RadixToInt gives the text back in upper case without leading
// zeros.
TEST(RadixRoundTrip, PropertyOverRandomValidTexts) {
  std::mt19937 gen(1251);
  std::uniform_int_distribution<std::int32_t> values(0, kMax);
  std::uniform_int_distribution<int> zeros(0, 5);
  std::uniform_int_distribution<int> coin(0, 1);
  const char* alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
  int cases = 0;
  for (int base = 2; base <= 36; ++base) {
    const auto b = static_cast<std::uint8_t>(base);
    // From a random value: its text with random leading zeros and case.
    for (int k = 0; k < 80; ++k, ++cases) {
      std::int32_t v = k == 0 ? 0 : k == 1 ? kMax : values(gen);
      std::string canonical = IntToRadix(v, b);
      std::string text = std::string(static_cast<std::size_t>(zeros(gen)), '0') + canonical;
      for (char& c : text) {
        if (coin(gen)) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      ASSERT_EQ(RadixToInt(text, b), v) << text << " base " << base;
      ASSERT_EQ(IntToRadix(RadixToInt(text, b), b), canonical) << text << " base " << base;
    }
    // From random digit strings that happen to be in range.
    std::uniform_int_distribution<int> digit(0, base - 1);
    std::uniform_int_distribution<int> length(1, 34);
    for (int k = 0; k < 80; ++k) {
      std::string text;
      int len = length(gen);
      for (int j = 0; j < len; ++j) {
        char c = alphabet[digit(gen)];
        if (coin(gen)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += c;
      }
      // The exact value, to see whether it is in range.
      unsigned long long exact = 0;
      bool inRange = true;
      for (char c : text) {
        unsigned d = static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                               ? c - '0'
                                               : std::toupper(static_cast<unsigned char>(c)) - 55);
        exact = exact * static_cast<unsigned>(base) + d;
        if (exact > static_cast<unsigned long long>(kMax)) {
          inRange = false;
          break;
        }
      }
      if (!inRange) continue;
      ++cases;
      std::size_t first = text.find_first_not_of('0');
      std::string expected = first == std::string::npos ? "0" : Upper(text.substr(first));
      ASSERT_EQ(IntToRadix(RadixToInt(text, b), b), expected) << text << " base " << base;
    }
  }
  EXPECT_GT(cases, 3000);
}

// Any bytes at all, any base byte: the production routine agrees with the
// literal steps, raised bases and wrapping included.
TEST(RadixToInt, AgreesWithTheLiteralStepsOnArbitraryTexts) {
  std::mt19937 gen(866);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> alnum(0, 61);
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> kind(0, 2);
  const char* chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (int k = 0; k < 3000; ++k) {
    std::string text;
    int len = k < 40 ? k : length(gen);
    int mode = kind(gen);
    for (int j = 0; j < len; ++j) {
      if (mode == 0) {
        text += static_cast<char>(byte(gen));
      } else if (mode == 1) {
        text += chars[alnum(gen)];
      } else {
        text += static_cast<char>(byte(gen) < 200 ? '0' + byte(gen) % 10 : chars[alnum(gen)]);
      }
    }
    auto base = static_cast<std::uint8_t>(byte(gen));
    ASSERT_EQ(RadixToInt(text, base), reference::RadixToInt(text, base))
        << "case " << k << " base " << int(base);
  }
}

TEST(RadixToInt, EveryCharacterOutsideTheAlphabetCountsZero) {
  for (int c = 0; c < 256; ++c) {
    bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alnum) continue;
    std::string text = "1";
    text += static_cast<char>(c);
    text += "1";
    SCOPED_TRACE("byte " + std::to_string(c));
    EXPECT_EQ(RadixToInt(text, 10), 101);
    // Counting 0, it raises no base: "1?1" in base 2 is 4 + 0 + 1.
    EXPECT_EQ(RadixToInt(text, 2), 5);
    EXPECT_EQ(RadixToInt(std::string(1, static_cast<char>(c)), 36), 0);
  }
}

TEST(RadixToInt, HighBytesAreNeverDigits) {
  // Windows-1251 Cyrillic letters, among them the look-alikes of A, B, C, E.
  EXPECT_EQ(RadixToInt("\xC0", 16), 0);         // А
  EXPECT_EQ(RadixToInt("\xC2\xC0", 16), 0);     // ВА
  EXPECT_EQ(RadixToInt("1\xE0", 16), 16);       // "1а"
  EXPECT_EQ(RadixToInt("\xFF\xFF\xFF", 36), 0); // я
  EXPECT_EQ(RadixToInt("\x80" "9", 2), 9);      // no raise before the 9
  EXPECT_EQ(reference::RadixToInt("\xC0", 16), 0);
}

TEST(RadixToInt, Only255CharactersCount) {
  // 250 zeros and "ZZZZZ": 255 characters worth 36^5 - 1.
  const std::string text255 = std::string(250, '0') + "ZZZZZ";
  ASSERT_EQ(text255.size(), 255u);
  EXPECT_EQ(RadixToInt(text255, 36), 60466175);
  for (std::size_t length : {256u, 300u, 100000u}) {
    std::string longer = text255;
    while (longer.size() < length) longer += static_cast<char>('1' + longer.size() % 9);
    ASSERT_EQ(longer.size(), length);
    SCOPED_TRACE("length " + std::to_string(length));
    EXPECT_EQ(RadixToInt(longer, 36), 60466175);
    EXPECT_EQ(RadixToInt(longer.substr(0, 255), 36), 60466175);
  }
  // 255 ones in base 2: the sum of 2^r for r = 0..254 wraps to 2^32 - 1.
  EXPECT_EQ(RadixToInt(std::string(255, '1'), 2), -1);
  // A text whose digits raise the base, 255 characters long.
  std::string rising;
  for (int k = 0; k < 255; ++k) rising += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[k % 36];
  EXPECT_EQ(RadixToInt(rising, 2), reference::RadixToInt(rising, 2));
  EXPECT_EQ(RadixToInt(rising + "ZZZ", 2), reference::RadixToInt(rising, 2));
}

struct ParseDecimalRow {
  std::string text;
  std::int32_t value;
};

TEST(ParseDecimal, Rule) {
  const std::vector<ParseDecimalRow> rows = {
      {"", 0},
      {"0", 0},
      {"7", 7},
      {"-7", -7},
      {"+7", 7},
      {"-", 0},
      {"+", 0},
      {"--7", 0},
      {"+-7", 0},
      {" 7", 0},
      {"- 7", 0},
      {"7 ", 7},
      {"12abc", 12},
      {"abc12", 0},
      {"1.5", 1},
      {"-0", 0},
      {"007", 7},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", kMin},
      {"4294967295", -1},
      {"4294967296", 0},
      {"4294967297", 1},
      {"-4294967297", -1},
      {"99999999999999999999", static_cast<std::int32_t>(1661992959u)},
      {"\xB9" "12", 0},
      {"12\xB9" "3", 12},
      {std::string("5\0" "5", 3), 5},
      {std::string(100000, '0') + "12", 12},
  };
  for (const ParseDecimalRow& row : rows) {
    SCOPED_TRACE("text \"" + row.text.substr(0, 40) + "\"");
    EXPECT_EQ(ParseDecimal(row.text), row.value);
  }
}

TEST(ParseDecimal, RoundTripsEveryDecimalText) {
  std::mt19937 gen(42);
  std::uniform_int_distribution<std::int32_t> values(kMin, kMax);
  for (int k = 0; k < 3000; ++k) {
    std::int32_t v = k == 0 ? kMin : k == 1 ? kMax : values(gen);
    ASSERT_EQ(ParseDecimal(std::to_string(v)), v);
    ASSERT_EQ(ParseDecimal(IntToRadix(v, 10)), v);
  }
}

}  // namespace
