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
