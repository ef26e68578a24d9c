#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <string>

#include "elements/kinds/advert.h"

namespace {

struct ClockCase {
  std::uint32_t milliseconds;
  int page;
};

// Clock readings in milliseconds since midnight (UTC) and the page they pick.
constexpr ClockCase kClockCases[] = {
    {0, 0},          // seed 1: r just above 0
    {1, 3},
    {2, 6},
    {1000, 38},
    {43200000, 37},  // noon
    {86399999, 72},  // the last millisecond of the day
};

TEST(AdvertPageNumber, KnownClockReadings) {
  for (const ClockCase& c : kClockCases) {
    EXPECT_EQ(AdvertPageNumber(c.milliseconds), c.page) << "at " << c.milliseconds << " ms";
  }
}

TEST(AdvertPageNumber, WholeDayGivesEveryPageFromZeroTo99AndNothingElse) {
  std::bitset<100> seen;
  for (std::uint32_t ms = 0; ms < 86400000u; ms += 7) {
    const int page = AdvertPageNumber(ms);
    ASSERT_GE(page, 0) << "at " << ms << " ms";
    ASSERT_LE(page, 99) << "at " << ms << " ms";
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
