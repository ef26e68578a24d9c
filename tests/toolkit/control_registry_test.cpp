/*
 * Checks the registry that numbers a window's controls, stacks them and picks the next Tab stop,
 * using plain structs in place of real controls. The fixture registers five of them in a fixed
 * order, and each test compares the registry's answers by name. The registry reads the structs
 * when asked, so a test changes a field and asks again.
 */
#include "toolkit/control_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A control as the registry sees it, named for the failures.
struct FakeControl {
  std::string name;
  bool tabStop = true;
  bool beneath = false;  // a label
  int creationNumber = 0;
  int named = 0;
  bool eligible = true;  // visible and enabled
  bool shown = true;     // its window is made

  tk::ZOrderFacts StackingFacts() const { return {creationNumber, beneath, named}; }
  bool IsTabStop() const { return tabStop; }
};

// Controls registered in the order given, as a window makes them: a label
// "l1", buttons "b1" and "b2", a panel "p", an edit box "e".
class ControlRegistryTest : public ::testing::Test {
 protected:
  // Register returns the number but leaves storing it to the caller; StackingFacts reports it back
  // to the registry.
  ControlRegistryTest() {
    for (FakeControl* control : {&label, &button1, &button2, &panel, &edit}) {
      control->creationNumber = registry.Register(*control);
    }
  }

  static std::vector<std::string> Names(const std::vector<FakeControl*>& controls) {
    std::vector<std::string> names;
    for (const FakeControl* control : controls) names.push_back(control->name);
    return names;
  }
  // The names of the controls Tab visits from `from`, `steps` times.
  std::vector<std::string> Walk(const FakeControl& from, int steps, bool backwards) const {
    std::vector<std::string> names;
    const FakeControl* at = &from;
    // Stops after the first "none", so a walk that finds no stop gives a single "none" whatever
    // the steps.
    for (int k = 0; k < steps && at; ++k) {
      at = registry.NextTabStop(*at, backwards, [](const FakeControl& c) { return c.eligible; });
      names.push_back(at ? at->name : "none");
    }
    return names;
  }

  FakeControl label{"l1", false, true};
  FakeControl button1{"b1"};
  FakeControl button2{"b2"};
  FakeControl panel{"p", false};
  FakeControl edit{"e"};
  // Declared after the controls and so destroyed before them, as it hands out pointers to them.
  tk::ControlRegistry<FakeControl> registry;
};

TEST_F(ControlRegistryTest, NumbersTheControlsAsMadeAndTheFirstTabStopIsCurrent) {
  EXPECT_EQ(label.creationNumber, 1);
  EXPECT_EQ(edit.creationNumber, 5);
  EXPECT_EQ(Names(registry.Controls()), (std::vector<std::string>{"l1", "b1", "b2", "p", "e"}));
  EXPECT_EQ(registry.Current(), &button1);
  registry.SetCurrent(edit);
  EXPECT_EQ(registry.Current(), &edit);
}

TEST_F(ControlRegistryTest, StandsTheWindowsNewestFirstTheLabelsBeneath) {
  EXPECT_EQ(Names(registry.InZOrder()), (std::vector<std::string>{"e", "p", "b2", "b1", "l1"}));
  // The nearest made window above: a control whose window is not made yet
  // is passed over.
  const auto shown = [](const FakeControl& c) { return c.shown; };
  // The edit box is the newest and stands on top, so nothing is above it.
  EXPECT_EQ(registry.Above(edit, shown), nullptr);
  EXPECT_EQ(registry.Above(button2, shown), &panel);
  // With the panel passed over, the search from "b2" goes on upwards to "e".
  panel.shown = false;
  EXPECT_EQ(registry.Above(button2, shown), &edit);
  // Naming the label with the edit box's number, 5, lifts it from the bottom to just above that
  // box, although it is still marked as beneath.
  label.named = edit.creationNumber;
  EXPECT_EQ(Names(registry.InZOrder()), (std::vector<std::string>{"l1", "e", "p", "b2", "b1"}));
}

TEST_F(ControlRegistryTest, TabFollowsTheOrderMadeUntilAnOrderIsGiven) {
  // The stops are b1, b2 and e; the label and the panel are registered but have tabStop false.
  EXPECT_EQ(Walk(button1, 4, false), (std::vector<std::string>{"b2", "e", "b1", "b2"}));
  EXPECT_EQ(Walk(button1, 3, true), (std::vector<std::string>{"e", "b2", "b1"}));
}

TEST_F(ControlRegistryTest, TabFollowsTheOrderGivenThenTheRestAsMade) {
  struct Case {
    const char* what;
    std::vector<const FakeControl*> order;
    const FakeControl* current;
    std::vector<std::string> forwards;  // from the current control
  };
  const Case cases[] = {
      {"all three", {&edit, &button1, &button2}, &edit, {"b1", "b2", "e"}},
      {"a part of them", {&button2}, &button2, {"b1", "e", "b2"}},
      {"labels and panels passed over", {&panel, &label, &edit}, &edit, {"b1", "b2", "e"}},
      {"a control twice, once", {&button2, &edit, &button2}, &button2, {"e", "b1", "b2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each call replaces the order of the case before and makes its first real tab stop current:
    // {p, l1, e} gives e. The controls left out follow as made, so {b2} yields b2, b1, e.
    registry.SetTabOrder(c.order);
    EXPECT_EQ(registry.Current(), c.current);
    EXPECT_EQ(Walk(*c.current, 3, false), c.forwards);
  }
}

TEST_F(ControlRegistryTest, TabPassesOverStopsThatAreNotEligibleAndGoneOnes) {
  registry.SetTabOrder({&edit, &button2, &button1});
  button2.eligible = false;
  // The sequence is e, b2, b1; without b2 only two stops remain, so both directions give the same
  // walk.
  EXPECT_EQ(Walk(edit, 2, false), (std::vector<std::string>{"b1", "e"}));
  EXPECT_EQ(Walk(edit, 2, true), (std::vector<std::string>{"b1", "e"}));
  registry.Unregister(edit);
  // The edit box was current as first of the order, and no other control takes its place when it
  // goes.
  EXPECT_EQ(registry.Current(), nullptr);
  EXPECT_EQ(Names(registry.Controls()), (std::vector<std::string>{"l1", "b1", "b2", "p"}));
  // The only eligible stop left is the starting one, so Tab comes back to it; once that is
  // ineligible too, there is none.
  EXPECT_EQ(Walk(button1, 1, false), (std::vector<std::string>{"b1"}));
  button1.eligible = false;
  EXPECT_EQ(Walk(button1, 1, false), (std::vector<std::string>{"none"}));
}

}  // namespace
