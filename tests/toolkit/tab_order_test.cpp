/*
 * Checks the two plain functions behind Tab: TabSequence puts the controls in order by index, and
 * NextTabStop steps through a list of eligibility flags in either direction. Both work on
 * positions alone, with -1 for no control.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/tab_order.h"

namespace {

TEST(NextTabStop, MovesToTheNextEligibleControlAndWraps) {
  // Positions 2 and 4 are not eligible.
  const std::vector<bool> eligible = {true, true, false, true, false, true};
  struct Case {
    int from;
    bool backwards;
    int next;
  };
  // Going back from 3 skips position 2 and gives 1. From -1 the search enters at an end: the first
  // eligible position forwards, the last one backwards.
  const Case cases[] = {
      {0, false, 1},  {1, false, 3}, {3, false, 5}, {5, false, 0},  // wraps to the first
      {2, false, 3},                                                // from an ineligible control
      {5, true, 3},   {3, true, 1},  {0, true, 5},                  // wraps to the last
      {4, true, 3},   {-1, false, 0}, {-1, true, 5},                // from no control
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << (c.backwards ? " back" : " forward"));
    EXPECT_EQ(tk::NextTabStop(eligible, c.from, c.backwards), c.next);
  }
}

TEST(NextTabStop, NoEligibleControlGivesMinusOneAndASingleOneItself) {
  EXPECT_EQ(tk::NextTabStop({}, -1, false), -1);
  EXPECT_EQ(tk::NextTabStop({false, false}, 0, false), -1);
  // The search goes all the way round and includes its starting point, so a lone eligible control
  // is its own successor.
  EXPECT_EQ(tk::NextTabStop({false, true}, 1, false), 1);
  EXPECT_EQ(tk::NextTabStop({false, true}, 1, true), 1);
}

TEST(TabSequence, TheControlsGivenFirstInTheirOrderThenTheOthersAsMade) {
  struct Case {
    const char* what;
    std::size_t count;
    std::vector<int> order;
    std::vector<int> sequence;
  };
  // A repeat counts at its first place, so {2, 2, 0, 2} gives 2, 0 and then the missing 1. Indexes
  // outside the count are dropped: of {5, -1, 1} with three controls only 1 remains, followed by 0
  // and 2.
  const Case cases[] = {
      {"no order: as made", 4, {}, {0, 1, 2, 3}},
      {"the whole order", 4, {3, 1, 0, 2}, {3, 1, 0, 2}},
      {"a part of it, the rest after", 5, {4, 2}, {4, 2, 0, 1, 3}},
      {"each given once", 3, {2, 2, 0, 2}, {2, 0, 1}},
      {"none outside", 3, {5, -1, 1}, {1, 0, 2}},
      {"no controls", 0, {0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tk::TabSequence(c.count, c.order), c.sequence);
  }
}

}  // namespace
