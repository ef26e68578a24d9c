#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstdint>
#include <string>

#include "elements/kinds/advert.h"

namespace {

struct ClockCase {
  std::uint32_t milliseconds;
  int page;
};

// Clock readings in milliseconds since midnight (UTC) and the page they pick.
// The last six are the moments of the day at which r * 99 comes nearest to a
// half, where a rounding a little off picks the neighbouring page; their
// pages were computed outside, exactly, in Python:
//   s = (ms * 134775813 + 1) % 2**32
//   round(fractions.Fraction(s, 2**32) * 99)   # a half to the even one
constexpr ClockCase kClockCases[] = {
    {0, 0},          // seed 1: r just above 0
    {1, 3},
    {2, 6},
    {1000, 38},
    {43200000, 37},  // noon
    {86399999, 72},  // the last millisecond of the day
    {11090613, 76},  // 03:04:50.613, r * 99 = 75.50000002
    {33271839, 29},  // 09:14:31.839, 28.50000002
    {55453065, 81},  // 15:24:13.065, 80.50000002
    {77634291, 34},  // 21:33:54.291, 33.50000001
    {5255300, 98},   // 01:27:35.300, 98.49999998
    {27436526, 51},  // 07:37:16.526, 51.49999998
};

// The page of a clock reading computed straight from the generator's
// definition, in floating point: one step of seed * 134775813 + 1 modulo
// 2^32, r = seed / 2^32, and r * 99 (exact in a double) rounded to the
// nearest whole number, a half to the even one, as nearbyint rounds in the
// default mode.
int GeneratorPage(std::uint32_t milliseconds) {
  const std::uint64_t seed = (std::uint64_t{milliseconds} * 134775813u + 1u) % (std::uint64_t{1} << 32);
  return static_cast<int>(std::nearbyint(std::ldexp(static_cast<double>(seed), -32) * 99.0));
}

TEST(AdvertPageNumber, KnownClockReadings) {
  for (const ClockCase& c : kClockCases) {
    EXPECT_EQ(AdvertPageNumber(c.milliseconds), c.page) << "at " << c.milliseconds << " ms";
  }
}

TEST(AdvertPageNumber, KnownClockReadingsAgreeWithTheGenerator) {
  for (const ClockCase& c : kClockCases) EXPECT_EQ(GeneratorPage(c.milliseconds), c.page) << c.milliseconds;
}

// Every 101st millisecond of the day: a sweep of every one takes minutes in
// the 32-bit program under wine; the moments that matter most are in the
// table above.
TEST(AdvertPageNumber, ClockReadingsAcrossTheDayPickTheGeneratorsPageAndEveryPage) {
  std::bitset<100> seen;
  for (std::uint32_t ms = 0; ms < 86400000u; ms += 101) {
    const int page = AdvertPageNumber(ms);
    ASSERT_EQ(page, GeneratorPage(ms)) << "at " << ms << " ms";
    seen.set(static_cast<std::size_t>(page));
  }
  EXPECT_TRUE(seen.all()) << seen;
}

TEST(AdvertAddress, PageNumberInDecimalWithoutLeadingZeros) {
  const std::string site = "https://ksantor.example/";
  EXPECT_EQ(AdvertAddress(site, 0), site + "adv/adv-0.html");
  EXPECT_EQ(AdvertAddress(site, 7), site + "adv/adv-7.html");
  EXPECT_EQ(AdvertAddress(site, 38), site + "adv/adv-38.html");
  EXPECT_EQ(AdvertAddress(site, 99), site + "adv/adv-99.html");
  EXPECT_EQ(AdvertAddress("https://example.org/", 5), "https://example.org/adv/adv-5.html");
}

}  // namespace
