/*
 * Runs tk::ZOrderOf over a table of small window sets and compares the stacking it returns with
 * the expected one. No real windows are made, since the function works from the facts passed in.
 * Each row is traced by its description, so a failure names the rule that broke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/z_order.h"

namespace {

using tk::ZOrderFacts;

// Controls written {creation number, beneath, named}; the order is read
// back as creation numbers, from the top window down.
TEST(ZOrderOf, StacksControlsNewestFirstLabelsBeneathAndANamingLabelAboveItsControl) {
  constexpr bool kLabel = true;
  constexpr bool kControl = false;
  struct Case {
    const char* what;
    std::vector<ZOrderFacts> controls;
    std::vector<int> fromTheTop;
  };
  // Unattached labels keep creation order from the top down, the reverse of controls: labels 1 and
  // 3 with controls 2 and 4 give 4, 2, 1, 3.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"controls: the newest on top", {{1, kControl}, {2, kControl}, {3, kControl}}, {3, 2, 1}},
      {"labels beneath the controls, the oldest first",
       {{1, kLabel}, {2, kControl}, {3, kLabel}, {4, kControl}},
       {4, 2, 1, 3}},
      {"a label just above the control it names",
       {{1, kLabel, 3}, {2, kControl}, {3, kControl}, {4, kControl}},
       {4, 1, 3, 2}},
      {"a label named after its control was made",
       {{1, kControl}, {2, kControl}, {3, kLabel, 1}},
       {2, 3, 1}},
      {"two labels naming one control, in their own order",
       {{1, kControl}, {2, kLabel, 1}, {3, kLabel, 1}, {4, kLabel}},
       {2, 3, 1, 4}},
      {"a label naming a control that is gone stays beneath",
       {{1, kLabel, 9}, {2, kControl}, {3, kLabel}},
       {2, 1, 3}},
      {"a label naming a label stays beneath", {{1, kLabel}, {2, kLabel, 1}, {3, kControl}}, {3, 1, 2}},
      {"numbers with gaps, as controls are destroyed",
       {{2, kLabel}, {5, kControl}, {7, kLabel, 5}, {9, kControl}},
       {9, 7, 5, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> numbers;
    // ZOrderOf returns indexes into the vector, not creation numbers. In the row with gaps the
    // positions 3, 2, 1, 0 become 9, 7, 5, 2.
    for (int position : tk::ZOrderOf(c.controls)) numbers.push_back(c.controls[position].creationNumber);
    EXPECT_EQ(numbers, c.fromTheTop);
  }
}

}  // namespace
