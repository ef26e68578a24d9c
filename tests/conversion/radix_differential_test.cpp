// RadixToInt and IntToRadix against the step-by-step references over a
// million seeded cases each: every base byte, texts of 0 to 300 bytes of
// every kind, values of every size. Each text is handed over in a heap block
// of exactly its length, so that under AddressSanitizer a read past its end
// is a failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/radix.h"
#include "tests/conversion/reference/radix_reference.h"

namespace {

constexpr int kCases = 1000000;

// A small fast generator (splitmix64), so that making the cases does not
// cost more than checking them.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

// The text's exact bytes in a block of its own size.
class ExactCopy {
 public:
  explicit ExactCopy(const std::string& text) : bytes_(new char[text.size()]), size_(text.size()) {
    std::memcpy(bytes_.get(), text.data(), size_);
  }
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

// The steps of reference::RadixToInt, position by position, with the weight
// base^r of each position looked up in a table made by multiplying by the
// base r times rather than multiplied out afresh, so that a million texts
// take seconds and not minutes. Every 100th text goes through
// reference::RadixToInt as well.
class PositionByPosition {
 public:
  PositionByPosition() {
    for (std::uint32_t b = 2; b <= 36; ++b) {
      weight_[b][0] = 1;
      for (int r = 1; r < 256; ++r) weight_[b][r] = weight_[b][r - 1] * b;
    }
  }

  std::int32_t RadixToInt(std::string_view text, std::uint8_t givenBase) const {
    const std::size_t n = text.size() < 255 ? text.size() : 255;
    std::uint32_t base = reference::ClampedBase(givenBase);
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint32_t weight = weight_[base][n - 1 - k];
      auto c = static_cast<unsigned char>(text[k]);
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
      std::uint32_t d = 0;
      if (c >= 'A' && c <= 'Z') d = c - 55u;
      if (c >= '0' && c <= '9') d = c - 48u;
      if (d > base - 1) base = d + 1;
      sum += d * weight;
    }
    return static_cast<std::int32_t>(sum);
  }

 private:
  std::uint32_t weight_[37][256] = {};
};

// One text of a kind chosen at random: any bytes; letters and digits of
// both cases; digits of one base with now and then a digit that raises it;
// digits that climb slowly through the bases; and digits mixed with NUL,
// high bytes (Cyrillic letters of Windows-1251) and punctuation.
std::string MakeText(Random& random) {
  static constexpr char kAlnum[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr char kJunk[] = {'\0', ' ', '-', '+', '.', '/', ':', '@', '[', '`', '{', '\x7F'};
  const std::uint32_t length = random.Below(301);
  const std::uint32_t kind = random.Below(5);
  const std::uint32_t base = 2 + random.Below(35);
  std::string text(length, '0');
  for (std::uint32_t k = 0; k < length; ++k) {
    const std::uint64_t r = random.Next();
    char& c = text[k];
    switch (kind) {
      case 0:
        c = static_cast<char>(r);
        break;
      case 1:
        c = kAlnum[r % 62];
        break;
      case 2:
        c = kAlnum[r % 97 == 0 ? r % 62 : r % base];
        break;
      case 3:
        c = kAlnum[(k / 8 + r % 3) % 36];
        break;
      default:
        c = r % 4 == 0 ? kJunk[(r >> 8) % sizeof kJunk]
            : r % 4 == 1 ? static_cast<char>(0x80 | (r >> 16))
                         : kAlnum[(r >> 8) % 62];
        break;
    }
  }
  return text;
}

TEST(RadixToIntDifferential, AgreesPositionByPositionOnAMillionTexts) {
  const PositionByPosition positions;
  Random random(20261222);
  for (int k = 0; k < kCases; ++k) {
    const std::string text = MakeText(random);
    const auto base = static_cast<std::uint8_t>(random.Next());
    const ExactCopy copy(text);
    const std::int32_t expected = positions.RadixToInt(text, base);
    if (k % 100 == 0) {
      ASSERT_EQ(reference::RadixToInt(text, base), expected) << "case " << k;
    }
    ASSERT_EQ(RadixToInt(copy.View(), base), expected)
        << "case " << k << ", base " << int{base} << ", length " << text.size();
  }
}

TEST(IntToRadixDifferential, AgreesWithTheReferenceOnAMillionValues) {
  Random random(1251);
  for (int k = 0; k < kCases; ++k) {
    const std::uint64_t r = random.Next();
    // Values of every bit length, and the ones next to the extremes.
    auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) >> (r >> 32) % 32);
    if ((r >> 40) % 2) value = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
    if ((r >> 41) % 64 == 0) value = static_cast<std::int32_t>(0x7FFFFFFFu + (r >> 48) % 4);
    const auto base = static_cast<std::uint8_t>(r >> 56);
    ASSERT_EQ(IntToRadix(value, base), reference::IntToRadix(value, base))
        << "value " << value << ", base " << int{base};
  }
}

// Both routines, and the decimal rule, on every text length up to 300 of a
// text that fills its block, so that a read past the end cannot go unseen.
TEST(RadixRoutines, ReadNothingPastTheText) {
  const PositionByPosition positions;
  for (std::size_t length = 0; length <= 300; ++length) {
    for (char fill : {'7', 'z', '\xC0'}) {
      const std::string text(length, fill);
      const ExactCopy copy(text);
      for (int base : {2, 10, 16, 36}) {
        ASSERT_EQ(RadixToInt(copy.View(), static_cast<std::uint8_t>(base)),
                  positions.RadixToInt(text, static_cast<std::uint8_t>(base)))
            << "length " << length << ", base " << base;
      }
      ASSERT_EQ(ParseDecimal(copy.View()), reference::ParseDecimal(text));
    }
  }
}

}  // namespace
