// Tab navigation over the elements' controls: the order their creation
// numbers give, or the one given, and what takes the focus.

#include <gtest/gtest.h>

#include <vector>

#include "elements/kinds/button.h"
#include "elements/kinds/combo_box.h"
#include "elements/kinds/edit.h"
#include "elements/kinds/label.h"
#include "tests/elements/kinds/element_fixture.h"

namespace {

// Buttons number first (made at construction), then the edit boxes and lists
// in the order of their Init, with labels, a hidden and a disabled control
// in between.
struct TabNavigation : ElementFixture {
  TabNavigation() {
    hidden.Visible = false;
    disabled.Enabled = false;
    list.Init();
    edit.Init();
    disabled.Init();
    hidden.Init();
    first.Init();
    second.Init();
    label.Init();
    form.Init();
    form.EnableTabNavigation();
  }
  tk::MemoryWindow* Focused() { return toolkit.FocusedControl(); }

  THIButton first{ctx, &form};    // 1
  THILabel label{ctx, &form};     // 2
  THIButton second{ctx, &form};   // 3
  THIButton hidden{ctx, &form};   // 4
  THIComboBox list{ctx, &form};   // 5
  THIEdit edit{ctx, &form};       // 6
  THIEdit disabled{ctx, &form};   // 7
};

TEST_F(TabNavigation, ActivationFocusesTheFirstTabStopMade) {
  toolkit.Activate();
  EXPECT_EQ(Focused(), &Of(first));
}

TEST_F(TabNavigation, TheLoopShowsTheWindowWithTheFocusOnTheFirstStop) {
  toolkit.PostQuit();
  toolkit.RunMessageLoop();
  EXPECT_EQ(Focused(), &Of(first));
}

TEST_F(TabNavigation, TabVisitsTheEligibleStopsInCreationOrderAndWraps) {
  toolkit.Activate();
  std::vector<tk::MemoryWindow*> forward;
  for (int k = 0; k < 5; ++k) {
    toolkit.PressTab(false);
    forward.push_back(Focused());
  }
  EXPECT_EQ(forward, (std::vector<tk::MemoryWindow*>{&Of(second), &Of(list), &Of(edit),
                                                       &Of(first), &Of(second)}));
  std::vector<tk::MemoryWindow*> backward;
  for (int k = 0; k < 4; ++k) {
    toolkit.PressTab(true);
    backward.push_back(Focused());
  }
  EXPECT_EQ(backward, (std::vector<tk::MemoryWindow*>{&Of(first), &Of(edit), &Of(list),
                                                        &Of(second)}));
}

// The order given: its first stop has the focus at first, the stops it
// leaves out come after it.
TEST_F(TabNavigation, TabFollowsTheOrderGivenThenTheRestInCreationOrder) {
  form.SetTabOrder({&edit, &label, &first});
  toolkit.Activate();
  std::vector<tk::MemoryWindow*> visited{Focused()};
  for (int k = 0; k < 4; ++k) {
    toolkit.PressTab(false);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<tk::MemoryWindow*>{&Of(edit), &Of(first), &Of(second),
                                                       &Of(list), &Of(edit)}));
}

TEST_F(TabNavigation, CtrlTabMovesNothing) {
  toolkit.Activate();
  toolkit.PressTab(false, true);
  EXPECT_EQ(Focused(), &Of(first));
}

TEST_F(TabNavigation, TheWindowReturnsTheFocusToTheLastFocusedControl) {
  toolkit.Activate();
  toolkit.PressTab(false);
  toolkit.PressTab(false);
  Of(form).Focus();  // the focus leaves for the window and comes back
  EXPECT_EQ(Focused(), &Of(list));
}

TEST_F(TabNavigation, LabelsTakeNoFocus) {
  toolkit.Activate();
  label.Control().Focus();
  EXPECT_EQ(Focused(), &Of(first));
}

TEST(TabNavigationOff, TabMovesNothingBeforeNavigationIsOn) {
  tk::MemoryToolkit toolkit;
  EventSwitch events;
  TInitMan initMan;
  ElementContext ctx{toolkit, toolkit, events, initMan};
  THIMainForm form(ctx);
  THIButton a(ctx, &form);
  THIButton b(ctx, &form);
  toolkit.Activate();
  toolkit.PressTab(false);
  EXPECT_EQ(toolkit.FocusedControl(), &tk::MemoryToolkit::Of(a.Control()));
}

}  // namespace
