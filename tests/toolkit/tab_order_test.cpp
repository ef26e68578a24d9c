#include <gtest/gtest.h>

#include <vector>

#include "toolkit/tab_order.h"

namespace {

using tk::TabStop;

TEST(NextTabStop, MovesToTheNextEligibleNumberAndWraps) {
  // Positions 0..5 hold numbers 1..6; 3 and 5 are not eligible.
  const std::vector<TabStop> stops = {{1, true}, {2, true}, {3, false},
                                      {4, true}, {5, false}, {6, true}};
  struct Case {
    int current;
    bool backwards;
    int next;
  };
  const Case cases[] = {
      {1, false, 1}, {2, false, 3}, {4, false, 5}, {6, false, 0},  // wraps to the lowest
      {3, false, 3},                                               // from an ineligible control
      {6, true, 3},  {4, true, 1},  {1, true, 5},                  // wraps to the highest
      {5, true, 3},  {0, false, 0}, {7, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.current << (c.backwards ? " back" : " forward"));
    EXPECT_EQ(tk::NextTabStop(stops, c.current, c.backwards), c.next);
  }
}

TEST(NextTabStop, OrdersByNumberNotByPosition) {
  const std::vector<TabStop> stops = {{9, true}, {3, true}, {5, true}};
  EXPECT_EQ(tk::NextTabStop(stops, 3, false), 2);
  EXPECT_EQ(tk::NextTabStop(stops, 5, false), 0);
  EXPECT_EQ(tk::NextTabStop(stops, 9, false), 1);
  EXPECT_EQ(tk::NextTabStop(stops, 3, true), 0);
}

TEST(NextTabStop, NoEligibleStopGivesMinusOneAndASingleStopItself) {
  EXPECT_EQ(tk::NextTabStop({}, 1, false), -1);
  EXPECT_EQ(tk::NextTabStop({{1, false}, {2, false}}, 1, false), -1);
  EXPECT_EQ(tk::NextTabStop({{1, false}, {2, true}}, 2, false), 1);
  EXPECT_EQ(tk::NextTabStop({{1, false}, {2, true}}, 2, true), 1);
}

}  // namespace
