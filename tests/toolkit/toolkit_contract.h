#pragma once

// What every backend of the toolkit does alike, as a typed test suite. A
// backend's test program instantiates it with a driver of its own:
//
//   struct Driver {
//     SomeToolkit toolkit;
//     // Shows the windows made so far, as the message loop does, and gives
//     // the main window the focus.
//     void Show(tk::MainWindow& window);
//     // Tab with Shift or Ctrl held, as the user presses it.
//     void PressTab(bool shift, bool ctrl);
//     // A press of the button with the mouse.
//     void Click(tk::Button& button);
//   };
//
// Where the backends may differ (the pixels of real font metrics), a case
// states the rule that both keep rather than a value.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "toolkit/toolkit.h"

namespace contract {

inline tk::TFontRec ControlFont(std::uint8_t size = 8) {
  return {"MS Sans Serif", size, 0, {}, tk::Charset::Cyrillic};
}

template <class Driver>
class ToolkitContract : public ::testing::Test {
 protected:
  ToolkitContract() {
    window->SetPosition(20, 105);
    window->SetSize(420, 170);
    window->SetColour(tk::Colour::Of(tk::SystemColour::ButtonFace));
    window->SetFont(ControlFont());
  }

  // A control made on the window, placed and given the controls' font.
  template <class Kind>
  Kind& Placed(std::unique_ptr<Kind> made, tk::Rect box) {
    Kind& control = *made;
    controls.push_back(std::move(made));
    control.SetPosition(box.left, box.top);
    control.SetSize(box.width, box.height);
    control.SetFont(ControlFont());
    return control;
  }
  tk::Label& MakeLabel(tk::Rect box) { return Placed(driver.toolkit.CreateLabel(*window), box); }
  tk::EditBox& MakeEdit(tk::Rect box) {
    return Placed(driver.toolkit.CreateEditBox(*window, {}), box);
  }
  tk::List& MakeList(tk::Rect box) { return Placed(driver.toolkit.CreateList(*window, {}), box); }
  tk::Button& MakeButton(tk::Rect box) { return Placed(driver.toolkit.CreateButton(*window), box); }
  tk::Panel& MakePanel(tk::Rect box) { return Placed(driver.toolkit.CreatePanel(*window), box); }

  // The control of `among` that has the focus, or null.
  static tk::Window* Focused(std::initializer_list<tk::Window*> among) {
    for (tk::Window* control : among) {
      if (control->HasFocus()) return control;
    }
    return nullptr;
  }

  Driver driver;  // first: the toolkit outlives every window
  std::unique_ptr<tk::MainWindow> window = driver.toolkit.CreateMainWindow();
  // Destroyed before the window, as the program's elements are.
  std::vector<std::unique_ptr<tk::Window>> controls;
};

TYPED_TEST_SUITE_P(ToolkitContract);

// --- Texts

TYPED_TEST_P(ToolkitContract, TextsRoundTripInTheWindowLabelsButtonsAndEditBoxes) {
  tk::Label& label = this->MakeLabel({5, 5, 80, 14});
  tk::EditBox& edit = this->MakeEdit({5, 25, 120, 20});
  tk::Button& button = this->MakeButton({5, 50, 120, 20});
  const std::string texts[] = {"Ольтеро", "", "Перевести число", "Ёё №5 «»", "A-z 0",
                               std::string(255, '7')};
  for (tk::Window* control : {static_cast<tk::Window*>(this->window.get()),
                              static_cast<tk::Window*>(&label), static_cast<tk::Window*>(&edit),
                              static_cast<tk::Window*>(&button)}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      control->SetText(Utf8ToCp1251(text));
      EXPECT_EQ(Cp1251ToUtf8(control->Text()), text);
    }
  }
}

TYPED_TEST_P(ToolkitContract, EverySetTextOfAnEditBoxRaisesOneChangeWithTheNewText) {
  tk::EditBox& edit = this->MakeEdit({5, 25, 120, 20});
  std::vector<std::string> seen;
  edit.SetOnChange([&] { seen.push_back(edit.Text()); });
  edit.SetText("12");
  edit.SetText("-5");
  edit.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"12", "-5", ""}));
}

// A new box's first text, set before its window shows, raises its change
// too, even the empty text the box already has.
TYPED_TEST_P(ToolkitContract, TheFirstSetTextOfANewEditBoxRaisesOneChangeEvenWhenEmpty) {
  for (const char* text : {"", "12"}) {
    SCOPED_TRACE(text);
    tk::EditBox& edit = this->MakeEdit({5, 25, 120, 20});
    int changes = 0;
    edit.SetOnChange([&] { ++changes; });
    edit.SetText(text);
    EXPECT_EQ(changes, 1);
  }
}

// --- Items and selection

TYPED_TEST_P(ToolkitContract, AListHoldsItsItemsInOrderAndShowsTheSelectedOne) {
  tk::List& list = this->MakeList({105, 35, 120, 21});
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.Selected(), -1);
  for (const char* item : {"2", "10", "3", ""}) list.AddItem(item);
  EXPECT_EQ(list.ItemCount(), 4);
  EXPECT_EQ(list.Selected(), -1) << "adding selects nothing";
  EXPECT_EQ(list.Item(0), "2");
  EXPECT_EQ(list.Item(1), "10");
  EXPECT_EQ(list.Item(2), "3");
  EXPECT_EQ(list.Item(3), "");
  EXPECT_EQ(list.Item(4), "");
  EXPECT_EQ(list.Item(-1), "");

  struct Case {
    int select;
    int selected;
    std::string shown;
  };
  const Case cases[] = {{1, 1, "10"}, {0, 0, "2"}, {2, 2, "3"}, {-1, -1, ""}, {4, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    list.Select(c.select);
    EXPECT_EQ(list.Selected(), c.selected);
    EXPECT_EQ(list.Text(), c.shown);
  }

  list.Select(1);
  list.ClearItems();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.Selected(), -1);
  list.AddItem(Utf8ToCp1251("два"));
  list.Select(0);
  EXPECT_EQ(Cp1251ToUtf8(list.Text()), "два");
}

// --- Place, enabling and showing

TYPED_TEST_P(ToolkitContract, ControlsKeepThePlaceAndSizeTheyAreGiven) {
  tk::Button& button = this->MakeButton({35, 85, 65, 20});
  tk::EditBox& edit = this->MakeEdit({0, 0, 120, 20});
  tk::Panel& panel = this->MakePanel({230, 5, 5, 105});
  struct Case {
    tk::Window* control;
    tk::Rect box;
  };
  const Case cases[] = {{&button, {35, 85, 65, 20}}, {&edit, {0, 0, 120, 20}},
                        {&panel, {230, 5, 5, 105}}};
  for (const Case& c : cases) {
    tk::Rect bounds = c.control->Bounds();
    EXPECT_EQ(bounds.left, c.box.left);
    EXPECT_EQ(bounds.top, c.box.top);
    EXPECT_EQ(bounds.width, c.box.width);
    EXPECT_EQ(bounds.height, c.box.height);
  }
  button.SetPosition(40, 120);
  EXPECT_EQ(button.Bounds().left, 40);
  EXPECT_EQ(button.Bounds().top, 120);
  EXPECT_EQ(button.Bounds().width, 65);
}

TYPED_TEST_P(ToolkitContract, EnablingAndShowingAreWhatWasLastSet) {
  tk::Button& button = this->MakeButton({35, 85, 65, 20});
  tk::EditBox& edit = this->MakeEdit({105, 10, 120, 20});
  tk::Label& label = this->MakeLabel({5, 5, 80, 14});
  tk::List& list = this->MakeList({105, 35, 120, 21});
  for (tk::Window* control : std::initializer_list<tk::Window*>{&button, &edit, &label, &list}) {
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_TRUE(control->IsVisible()) << "a control is shown with its window";
    control->SetEnabled(false);
    EXPECT_FALSE(control->IsEnabled());
    control->SetVisible(false);
    EXPECT_FALSE(control->IsVisible());
    control->SetEnabled(true);
    control->SetVisible(true);
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_TRUE(control->IsVisible());
  }
}

TYPED_TEST_P(ToolkitContract, TheMainWindowIsHiddenUntilTheLoopShowsIt) {
  EXPECT_FALSE(this->window->IsVisible());
  this->driver.Show(*this->window);
  EXPECT_TRUE(this->window->IsVisible());
}

TYPED_TEST_P(ToolkitContract, AButtonRaisesOneClickPerPressAndNoneWhileDisabled) {
  tk::Button& button = this->MakeButton({35, 85, 65, 20});
  int presses = 0;
  button.SetOnClick([&] { ++presses; });
  this->driver.Show(*this->window);
  this->driver.Click(button);
  EXPECT_EQ(presses, 1);
  this->driver.Click(button);
  EXPECT_EQ(presses, 2);
  button.SetEnabled(false);
  this->driver.Click(button);
  EXPECT_EQ(presses, 2);
}

// --- Focus and Tab

// Tab stops made in an order like the program's, with a label, a disabled
// button, a hidden edit box and a panel among them that Tab passes over.
TYPED_TEST_P(ToolkitContract, TabVisitsTheEnabledVisibleStopsInCreationOrderAndWraps) {
  tk::Button& first = this->MakeButton({35, 85, 65, 20});
  tk::Button& second = this->MakeButton({5, 120, 30, 20});
  tk::Label& label = this->MakeLabel({5, 10, 80, 14});
  tk::Button& disabled = this->MakeButton({40, 120, 60, 20});
  disabled.SetEnabled(false);
  tk::List& list = this->MakeList({105, 35, 120, 21});
  tk::EditBox& hidden = this->MakeEdit({105, 60, 120, 20});
  hidden.SetVisible(false);
  tk::Panel& panel = this->MakePanel({230, 5, 5, 105});
  tk::EditBox& edit = this->MakeEdit({105, 85, 120, 20});
  EXPECT_LT(first.CreationNumber(), second.CreationNumber());
  EXPECT_LT(panel.CreationNumber(), edit.CreationNumber());
  const std::initializer_list<tk::Window*> all = {&first, &second, &label, &disabled,
                                                  &list,  &hidden, &panel, &edit};
  this->window->EnableTabNavigation();
  this->driver.Show(*this->window);
  EXPECT_EQ(this->Focused(all), &first) << "the first stop made has the focus at first";

  struct Step {
    const char* name;
    bool shift;
    bool ctrl;
    tk::Window* then;
  };
  const Step steps[] = {
      {"Tab", false, false, &second},          {"Tab", false, false, &list},
      {"Tab", false, false, &edit},            {"Tab wraps", false, false, &first},
      {"Shift+Tab wraps", true, false, &edit}, {"Shift+Tab", true, false, &list},
      {"Shift+Tab", true, false, &second},     {"Ctrl+Tab", false, true, &second},
      {"Shift+Tab", true, false, &first},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    this->driver.PressTab(step.shift, step.ctrl);
    EXPECT_EQ(this->Focused(all), step.then);
  }
}

// Given an order, Tab follows it, the stops it leaves out after it in the
// order they were made, and the first of it has the focus at first.
TYPED_TEST_P(ToolkitContract, TabFollowsTheOrderGivenThenTheOtherStopsInCreationOrder) {
  tk::Button& button1 = this->MakeButton({35, 85, 65, 20});
  tk::Button& button2 = this->MakeButton({5, 120, 30, 20});
  tk::Label& label = this->MakeLabel({5, 10, 80, 14});
  tk::EditBox& edit = this->MakeEdit({105, 85, 120, 20});
  tk::List& list = this->MakeList({105, 35, 120, 21});
  const std::initializer_list<tk::Window*> all = {&button1, &button2, &label, &edit, &list};
  this->window->SetTabOrder({&list, &label, &button2});
  this->window->EnableTabNavigation();
  this->driver.Show(*this->window);
  EXPECT_EQ(this->Focused(all), &list) << "the first of the order has the focus at first";
  for (tk::Window* next : std::initializer_list<tk::Window*>{&button2, &button1, &edit, &list}) {
    this->driver.PressTab(false, false);
    EXPECT_EQ(this->Focused(all), next);
  }
  for (tk::Window* previous :
       std::initializer_list<tk::Window*>{&edit, &button1, &button2, &list}) {
    this->driver.PressTab(true, false);
    EXPECT_EQ(this->Focused(all), previous);
  }
}

TYPED_TEST_P(ToolkitContract, TabMovesNothingBeforeNavigationIsOn) {
  tk::Button& first = this->MakeButton({35, 85, 65, 20});
  tk::Button& second = this->MakeButton({5, 120, 30, 20});
  this->driver.Show(*this->window);
  this->driver.PressTab(false, false);
  EXPECT_EQ(this->Focused({&first, &second}), &first);
}

TYPED_TEST_P(ToolkitContract, OnlyButtonsEditBoxesAndListsTakeTheFocus) {
  tk::Button& button = this->MakeButton({35, 85, 65, 20});
  tk::Label& label = this->MakeLabel({5, 10, 80, 14});
  tk::Panel& panel = this->MakePanel({230, 5, 5, 105});
  tk::EditBox& edit = this->MakeEdit({105, 85, 120, 20});
  tk::List& list = this->MakeList({105, 35, 120, 21});
  const std::initializer_list<tk::Window*> all = {&button, &label, &panel, &edit, &list};
  this->driver.Show(*this->window);
  for (tk::Window* control : std::initializer_list<tk::Window*>{&edit, &list, &button}) {
    control->Focus();
    EXPECT_EQ(this->Focused(all), control);
  }
  label.Focus();
  panel.Focus();
  EXPECT_EQ(this->Focused(all), &button);
}

// --- Label sizing

// The extent of a text: nothing for no text, one line's height for any text,
// wider for more of the same characters, larger in a larger font.
TYPED_TEST_P(ToolkitContract, ALabelMeasuresTextInItsOwnFont) {
  tk::Label& label = this->MakeLabel({5, 5, 200, 14});
  const tk::Size none = label.MeasureText("");
  EXPECT_EQ(none.width, 0);
  const tk::Size one = label.MeasureText(Utf8ToCp1251("в"));
  const tk::Size word = label.MeasureText(Utf8ToCp1251("в систему"));
  const tk::Size phrase = label.MeasureText(Utf8ToCp1251("Перевести число"));
  EXPECT_GT(one.width, 0);
  EXPECT_GT(word.width, one.width);
  EXPECT_GT(phrase.width, word.width);
  EXPECT_GT(one.height, 0);
  EXPECT_EQ(word.height, one.height);
  EXPECT_EQ(phrase.height, one.height);

  label.SetFont(ControlFont(16));
  const tk::Size larger = label.MeasureText(Utf8ToCp1251("в систему"));
  EXPECT_GT(larger.width, word.width);
  EXPECT_GT(larger.height, word.height);
}

// Fitted to its caption, a label takes the caption's extent plus a pixel
// each way, and follows a new caption and a new font until a size is set.
TYPED_TEST_P(ToolkitContract, AFittedLabelFollowsItsCaptionAndFontUntilASizeIsSet) {
  tk::Label& label = this->MakeLabel({10, 15, 91, 15});
  const auto fits = [&](const char* caption) {
    const tk::Size extent = label.MeasureText(Utf8ToCp1251(caption));
    const tk::Rect bounds = label.Bounds();
    return bounds.left == 10 && bounds.top == 15 && bounds.width == extent.width + 1 &&
           bounds.height == extent.height + 1;
  };
  label.SetText(Utf8ToCp1251("Перевести число"));
  label.FitToText();
  EXPECT_TRUE(fits("Перевести число"));
  label.SetText(Utf8ToCp1251("в систему"));
  EXPECT_TRUE(fits("в систему"));
  label.SetFont(ControlFont(16));
  EXPECT_TRUE(fits("в систему"));
  label.SetSize(91, 15);
  label.SetText(Utf8ToCp1251("из системы"));
  EXPECT_EQ(label.Bounds().width, 91);
  EXPECT_EQ(label.Bounds().height, 15);
}

// --- List height

TYPED_TEST_P(ToolkitContract, AClosedListKeepsTheHeightItWasGivenWhateverItsFont) {
  struct Case {
    std::uint8_t fontSize;
    int height;
  };
  const Case cases[] = {{8, 21}, {20, 21}, {8, 30}, {2, 16}};
  int top = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "font size " << int{c.fontSize} << ", height " << c.height);
    tk::List& list = this->MakeList({105, top, 120, c.height});
    list.SetFont(ControlFont(c.fontSize));
    list.AddItem("2");
    list.Select(0);
    EXPECT_EQ(list.Bounds().height, c.height);
    EXPECT_EQ(list.Bounds().width, 120);
    top += c.height + 5;
  }
}

REGISTER_TYPED_TEST_SUITE_P(ToolkitContract,
                            TextsRoundTripInTheWindowLabelsButtonsAndEditBoxes,
                            EverySetTextOfAnEditBoxRaisesOneChangeWithTheNewText,
                            TheFirstSetTextOfANewEditBoxRaisesOneChangeEvenWhenEmpty,
                            AListHoldsItsItemsInOrderAndShowsTheSelectedOne,
                            ControlsKeepThePlaceAndSizeTheyAreGiven,
                            EnablingAndShowingAreWhatWasLastSet,
                            TheMainWindowIsHiddenUntilTheLoopShowsIt,
                            AButtonRaisesOneClickPerPressAndNoneWhileDisabled,
                            TabVisitsTheEnabledVisibleStopsInCreationOrderAndWraps,
                            TabFollowsTheOrderGivenThenTheOtherStopsInCreationOrder,
                            TabMovesNothingBeforeNavigationIsOn,
                            OnlyButtonsEditBoxesAndListsTakeTheFocus,
                            ALabelMeasuresTextInItsOwnFont,
                            AFittedLabelFollowsItsCaptionAndFontUntilASizeIsSet,
                            AClosedListKeepsTheHeightItWasGivenWhateverItsFont);

}  // namespace contract
