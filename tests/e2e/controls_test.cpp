// The controls as the user first meets them: what they show at start, the
// base lists, the labels' sizes, and moving the focus with Tab and the mouse.

#include <gtest/gtest.h>

#include "tests/e2e/oltero_app.h"
#include "tests/support/control_font.h"

namespace e2e {
namespace {

constexpr Place kEditBoxes[] = {layout::kNumberBox, layout::kConvertedBox, layout::kOperand1Box,
                                layout::kOperand2Box, layout::kCalcResultBox};
constexpr Place kLists[] = {layout::kSourceBaseList, layout::kTargetBaseList,
                            layout::kOperand1BaseList, layout::kOperand2BaseList,
                            layout::kResultBaseList};

std::string Where(Place p) { return "at " + std::to_string(p.left) + "," + std::to_string(p.top); }

using Controls = OlteroTest;

// Every control but the labels, which size themselves to their captions
// (below).
TEST_F(Controls, SitAtTheirPlacesWithTheirSizesAndCaptions) {
  for (const layout::Control* c : layout::kControls) {
    if (c->kind == layout::Kind::Label) continue;
    const Place place = Place(*c);
    SCOPED_TRACE(Where(place));
    HWND control = At(place);
    if (!control) continue;
    const RECT rect = PlaceOf(control);
    EXPECT_EQ(rect.right - rect.left, c->box.width);
    EXPECT_EQ(rect.bottom - rect.top, c->box.height);
    if (c->kind != layout::Kind::List) {
      EXPECT_EQ(TextOf(control), FromUtf8(c->caption));
    }
  }
}

TEST_F(Controls, StartWithEmptyBoxesListsAt2AndTheFocusOnResult) {
  for (Place box : kEditBoxes) EXPECT_EQ(TextOf(At(box)), L"") << Where(box);
  for (Place list : kLists) EXPECT_EQ(app().Shown(list), L"2") << Where(list);
  EXPECT_EQ(app().input().Focus(), At(layout::kResultButton));
  EXPECT_EQ(TextOf(At(layout::kResultButton)), L"Результат");
}

TEST_F(Controls, EveryBaseListHoldsTheBases2To36InOrder) {
  for (Place place : kLists) {
    SCOPED_TRACE(Where(place));
    HWND list = At(place);
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 35);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(ItemOf(list, i), std::to_wstring(i + 2)) << "item " << i;
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
  }
}

TEST_F(Controls, AnOpenedListIs170PixelsHighAndAsWideAsTheControlAndTakesAClickedItem) {
  const struct {
    Place list;
    int base;  // the item to click
  } cases[] = {{layout::kSourceBaseList, 10},
               {layout::kTargetBaseList, 7},
               {layout::kOperand1BaseList, 12},
               {layout::kOperand2BaseList, 3},
               {layout::kResultBaseList, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Where(c.list));
    HWND list = At(c.list);
    app().input().ClickCentre(list);
    HWND opened = app().process().WaitForWindow([](HWND w) { return IsClass(w, L"ComboLBox"); });
    ASSERT_NE(opened, nullptr) << "the list did not open";
    RECT closed{}, shown{};
    GetWindowRect(list, &closed);
    GetWindowRect(opened, &shown);
    EXPECT_EQ(shown.bottom - shown.top, 170) << "closed height " << closed.bottom - closed.top;
    EXPECT_EQ(shown.right - shown.left, closed.right - closed.left);
    // The item under the mouse: rows of equal height from the top item down.
    const int index = c.base - 2;
    const LRESULT top = SendMessageW(opened, LB_GETTOPINDEX, 0, 0);
    const LRESULT height = SendMessageW(opened, LB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(height, 0);
    RECT inside{};
    GetClientRect(opened, &inside);
    const int y = static_cast<int>((index - top) * height + height / 2);
    ASSERT_LT(y, inside.bottom) << "item " << c.base << " is not in view";
    app().input().ClickAt(opened, inside.right / 2, y);
    EXPECT_TRUE(WaitUntil([&] {
      return SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0 && app().Shown(c.list) == std::to_wstring(c.base);
    })) << "shows " << testing::PrintToString(app().Shown(c.list));
  }
}

TEST_F(Controls, LabelsTakeTheSizeOfTheirText) {
  const test_support::ControlFont font(GetDpiForWindow(app().Window()));
  for (const layout::Control* label : layout::kControls) {
    if (label->kind != layout::Kind::Label) continue;
    SCOPED_TRACE(Where(Place(*label)));
    HWND control = At(Place(*label));
    if (!control) continue;
    const std::wstring caption = FromUtf8(label->caption);
    EXPECT_EQ(TextOf(control), caption);
    const SIZE extent = font.Extent(caption);
    const RECT rect = PlaceOf(control);
    EXPECT_EQ(rect.right - rect.left, extent.cx + 1);
    EXPECT_EQ(rect.bottom - rect.top, extent.cy + 1);
  }
}

// A screen reader names a box or a list that has no text of its own by the
// label just above it among the window's controls: each of the converter's
// labels stands there, over no other control. The rule stays beneath the
// operand-2 row, whose box it overlaps.
TEST_F(Controls, NamingLabelsStandJustAboveTheirControlsOverNoOther) {
  const struct {
    const layout::Control& label;
    Place named;
  } namings[] = {{layout::kNumberLabel, layout::kNumberBox},
                 {layout::kSourceLabel, layout::kSourceBaseList},
                 {layout::kTargetLabel, layout::kTargetBaseList}};
  for (const auto& naming : namings) {
    SCOPED_TRACE(Where(Place(naming.label)));
    HWND label = At(Place(naming.label));
    HWND named = At(naming.named);
    if (!label || !named) continue;
    HWND above = GetWindow(named, GW_HWNDPREV);
    EXPECT_EQ(above, label) << "above it stands a " << testing::PrintToString(ClassOf(above)) << " with the text "
                            << testing::PrintToString(TextOf(above));
    EXPECT_TRUE(IsClass(label, L"Static"));
    EXPECT_EQ(TextOf(label), FromUtf8(naming.label.caption));
    const RECT place = PlaceOf(label);
    for (HWND other : app().Controls()) {
      RECT overlap{};
      const RECT otherPlace = PlaceOf(other);
      if (other != label && IntersectRect(&overlap, &place, &otherPlace))
        ADD_FAILURE() << "the label overlaps the control at " << otherPlace.left << "," << otherPlace.top;
    }
  }
  // How many windows stand above the window.
  const auto depth = [&](HWND window) {
    int above = 0;
    for (HWND child = GetWindow(app().Window(), GW_CHILD); child && child != window;
         child = GetWindow(child, GW_HWNDNEXT))
      ++above;
    return above;
  };
  HWND rule = At(Place(layout::kResultRule));
  EXPECT_GT(depth(rule), depth(At(layout::kOperand2Box)));
  EXPECT_GT(depth(rule), depth(At(layout::kOperand2BaseList)));
}

// The tab order, not by places: the buttons first, then the boxes and lists
// from the calculator's result list up to the number box. Tab walks it
// forwards, Shift+Tab backwards.
constexpr Place kTabStops[] = {
    layout::kResultButton,         layout::kAboutButton,    layout::kSiteButton,
    layout::kAdvertButton,         layout::kAddButton,      layout::kSubtractButton,
    layout::kDivideButton,         layout::kMultiplyButton, layout::kCopyToOperand1Button,
    layout::kCopyToOperand2Button, layout::kResultBaseList, layout::kOperand2BaseList,
    layout::kOperand1BaseList,     layout::kCalcResultBox,  layout::kOperand2Box,
    layout::kOperand1Box,          layout::kConvertedBox,   layout::kTargetBaseList,
    layout::kSourceBaseList,       layout::kNumberBox,
};

// Each press of `modifiers`+Tab from "Результат", twenty in all, moves
// the focus to the next stop of the tab order, or with `backwards` to the
// one before, and the last back to "Результат".
void WalkTheTabOrder(const Oltero& app, bool backwards, std::initializer_list<WORD> modifiers) {
  const Input& input = app.input();
  const auto At = [&app](Place place) { return app.At(place); };
  ASSERT_EQ(input.Focus(), At(layout::kResultButton));
  const std::size_t stops = std::size(kTabStops);
  for (std::size_t i = 1; i <= stops; ++i) {
    const Place next = kTabStops[(backwards ? stops - i : i) % stops];
    SCOPED_TRACE("press number " + std::to_string(i) + ", to the control " + Where(next));
    const HWND before = input.Focus();
    input.Key(VK_TAB, modifiers);
    ASSERT_TRUE(WaitUntil([&] { return input.Focus() != before; })) << "the focus did not move";
    ASSERT_EQ(input.Focus(), At(next));
  }
}

TEST_F(Controls, TabVisitsTheTwentyStopsInOrderAndComesBackToResult) {
  WalkTheTabOrder(app(), false, {});
}

TEST_F(Controls, ShiftTabVisitsThemBackwardsFromResultToTheNumberBox) {
  WalkTheTabOrder(app(), true, {VK_SHIFT});
}

TEST_F(Controls, TabIsNeverTypedIntoABox) {
  app().Enter(layout::kNumberBox, L"12");
  app().input().Key(VK_TAB);
  ASSERT_TRUE(WaitUntil([&] { return app().input().Focus() == At(layout::kResultButton); }));
  EXPECT_EQ(TextOf(At(layout::kNumberBox)), L"12");
}

TEST_F(Controls, OnlyTabMovesTheFocusOtherKeysKeepTheirMeaningInTheControl) {
  const Input& input = app().input();
  app().Enter(layout::kNumberBox, L"101");
  // Ctrl+Tab moves nothing, Enter presses no button, Left moves the caret:
  // what is typed next lands in the number box, before its last digit.
  input.Key(VK_TAB, {VK_CONTROL});
  input.Key(VK_RETURN);
  input.Key(VK_LEFT);
  input.Type(L"x");
  ExpectTextBecomes(At(layout::kNumberBox), L"10x1", "the number box");
  EXPECT_EQ(input.Focus(), At(layout::kNumberBox));
  EXPECT_EQ(TextOf(At(layout::kConvertedBox)), L"") << "Enter pressed a button";
  // Down on a closed list picks the next base and keeps the focus there.
  input.Key(VK_TAB, {VK_SHIFT});
  ASSERT_TRUE(WaitUntil([&] { return input.Focus() == At(layout::kSourceBaseList); }));
  input.Key(VK_DOWN);
  EXPECT_TRUE(WaitUntil([&] { return app().Shown(layout::kSourceBaseList) == L"3"; }))
      << app().Shown(layout::kSourceBaseList);
  EXPECT_EQ(input.Focus(), At(layout::kSourceBaseList));
}

// The rule label overlaps rows 75 to 79 of the operand-2 box; row 76 is the
// box's own text area there (rows 78 and 79 are its sunken edge).
TEST_F(Controls, TheOperand2BoxTakesAClickInItsLowestPixelsUnderTheRule) {
  const POINT inClient{layout::kOperand2Box.box.left + 40, layout::kResultRule.box.top + 1};
  POINT point = inClient;
  ClientToScreen(app().Window(), &point);
  app().input().Click(point);
  const HWND hit = WindowFromPoint(point);
  ASSERT_TRUE(WaitUntil([&] { return app().input().Focus() == At(layout::kOperand2Box); }))
      << "a click at " << inClient.x << "," << inClient.y
      << " did not focus the operand-2 box; the click reached a "
      << testing::PrintToString(ClassOf(hit)) << " with the text "
      << testing::PrintToString(TextOf(hit));
  app().input().Type(L"7");
  ExpectTextBecomes(At(layout::kOperand2Box), L"7", "typed after the click under the rule");
}

}  // namespace
}  // namespace e2e
