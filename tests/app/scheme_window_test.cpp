/*
 * Checks the window as a whole: settings, the look and place of its controls, keyboard order, and
 * the life of the scheme from building through start and close to destruction. Expected places,
 * captions and tab order come from the layout tables, and the controls are found in the in-memory
 * toolkit by kind and position. The order of calls matters: building makes the controls but leaves
 * the events off, starting turns them on, and closing turns them off while the controls still
 * exist. Most tests use a started scheme; those about earlier stages build or start it themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/scheme_fixture.h"

namespace {

using tk::ControlKind;

TEST_F(StartedScheme, MainWindowCarriesItsSettings) {
  const tk::MemoryMainWindow& window = Window();
  EXPECT_EQ(window.bounds.left, layout::kMainWindow.box.left);
  EXPECT_EQ(window.bounds.top, layout::kMainWindow.box.top);
  EXPECT_EQ(window.bounds.width, layout::kMainWindow.box.width);
  EXPECT_EQ(window.bounds.height, layout::kMainWindow.box.height);
  EXPECT_TRUE(window.fixedBorder);
  EXPECT_EQ(window.colour, tk::Colour::Of(tk::SystemColour::ButtonFace));
  EXPECT_EQ(window.text, Utf8ToCp1251(layout::kMainWindow.caption));
  EXPECT_EQ(window.icon, resource::kIcon);
  // No opacity value may be set at all; a stored value would fail here even if it meant fully
  // opaque.
  EXPECT_FALSE(window.opacity.has_value()) << "a fully opaque window is not made translucent";
  EXPECT_EQ(window.font.name, "MS Sans Serif");
  EXPECT_EQ(window.font.size, 8);
  EXPECT_EQ(window.font.style, 0);
  EXPECT_EQ(window.font.colour, tk::Colour::Rgb(0));
  EXPECT_TRUE(window.tabNavigation);
}

TEST_F(StartedScheme, HasItsControlsOnTheMainWindow) {
  // Looking up a kind that was never counted yields 0, so a missing kind fails its comparison
  // below in the ordinary way.
  std::map<ControlKind, int> counts;
  for (const tk::MemoryWindow* control : toolkit.Controls()) {
    ++counts[control->kind];
    if (control->kind != ControlKind::MainWindow) {
      EXPECT_EQ(control->parent, &Window());
    }
  }
  EXPECT_EQ(counts[ControlKind::MainWindow], 1);
  EXPECT_EQ(counts[ControlKind::Label], 4);
  EXPECT_EQ(counts[ControlKind::Edit], 5);
  EXPECT_EQ(counts[ControlKind::ComboBox], 5);
  EXPECT_EQ(counts[ControlKind::Button], 10);
  EXPECT_EQ(counts[ControlKind::Panel], 2);
}

// The look expected of each control of one kind. The edge3D value is compared only where the
// control is an edit box by its type.
struct LookCase {
  ControlKind kind;
  tk::Colour colour;
  bool edge3D;
  tk::Pointer pointer;
};

const LookCase kLooks[] = {
    {ControlKind::Label, tk::Colour::Of(tk::SystemColour::ButtonFace), false, tk::Pointer::Arrow},
    {ControlKind::Button, tk::Colour::Of(tk::SystemColour::ButtonFace), false, tk::Pointer::Arrow},
    {ControlKind::Edit, tk::Colour::Of(tk::SystemColour::Window), true, tk::Pointer::IBeam},
    {ControlKind::ComboBox, tk::Colour::Of(tk::SystemColour::Window), true, tk::Pointer::Arrow},
};

// Every label, button, edit box and list: its kind's look, and the one font
// with the Cyrillic character set, so Russian captions show on any Windows.
TEST_F(StartedScheme, EveryControlHasItsKindsLookAndTheCyrillicFont) {
  for (const LookCase& look : kLooks) {
    for (const tk::MemoryWindow* control : toolkit.Controls()) {
      // The main window and the separator panels match no row, so this test does not look at them.
      if (control->kind != look.kind) continue;
      SCOPED_TRACE("control at " + std::to_string(control->bounds.left) + "," +
                   std::to_string(control->bounds.top));
      EXPECT_EQ(control->colour, look.colour);
      if (auto* edit = dynamic_cast<const tk::MemoryEditBox*>(control)) {
        EXPECT_EQ(edit->edge3D, look.edge3D);
      }
      EXPECT_EQ(control->pointer, look.pointer);
      if (auto* label = dynamic_cast<const tk::MemoryLabel*>(control)) {
        EXPECT_FALSE(label->transparent);
      }
      EXPECT_TRUE(control->visible);
      EXPECT_TRUE(control->enabled);
      // Checked first and with ASSERT, so that the font values below are compared only when a font
      // was really given to the control.
      ASSERT_TRUE(control->fontSet);
      EXPECT_EQ(control->font.name, "MS Sans Serif");
      EXPECT_EQ(control->font.size, 8);
      EXPECT_EQ(control->font.style, 0);
      EXPECT_EQ(control->font.colour, tk::Colour::Rgb(0));
      EXPECT_EQ(control->font.charset, tk::Charset::Cyrillic);
    }
  }
}

// Every control at its place with its size and caption. A label sizes itself
// to its caption, a pixel wider and higher than the text, whatever size was
// written.
TEST_F(StartedScheme, ControlsSitAtTheirPlacesWithTheirSizesAndCaptions) {
  for (const layout::Control* place : layout::kControls) {
    SCOPED_TRACE(Where(*place));
    const tk::MemoryWindow& control = At(*place);
    if (place->kind == layout::Kind::Label) {
      EXPECT_EQ(control.text, Utf8ToCp1251(place->caption));
      // Measured with the label's own method, so the expected size follows the text and not the
      // box in the layout.
      const tk::Size text =
          dynamic_cast<const tk::MemoryLabel&>(control).MeasureText(control.text);
      EXPECT_EQ(control.bounds.width, text.width + 1);
      EXPECT_EQ(control.bounds.height, text.height + 1);
    } else {
      // Captions are compared for labels and buttons only; edit boxes and lists have just their
      // size checked here.
      if (place->kind == layout::Kind::Button) {
        EXPECT_EQ(control.text, Utf8ToCp1251(place->caption));
      }
      EXPECT_EQ(control.bounds.width, place->box.width);
      EXPECT_EQ(control.bounds.height, place->box.height);
    }
  }
}

TEST_F(StartedScheme, StartsWithEmptyBoxesListsAtTwoAndFocusOnResult) {
  for (const tk::MemoryWindow* control : toolkit.Controls()) {
    if (control->kind == ControlKind::Edit) {
      EXPECT_EQ(control->Text(), "");
    }
    if (auto* list = dynamic_cast<const tk::MemoryList*>(control)) {
      // The bases 2 to 36 make 35 items, so the item at index i is base i + 2.
      EXPECT_EQ(list->items.size(), 35u);
      EXPECT_EQ(list->items.front(), "2");
      EXPECT_EQ(list->items.back(), "36");
      EXPECT_EQ(list->Selected(), 0);
      EXPECT_EQ(list->Text(), "2");
      EXPECT_FALSE(list->options.editable);
      EXPECT_FALSE(list->options.sorted);
    }
  }
  // The focus starts on the result button, which is the first entry of the tab order, as the Tab
  // tests below show.
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

// Each list is filled from its own resource, one item per line.
TEST_F(SchemeFixture, EachListIsFilledFromItsOwnResource) {
  for (const char* resource : resource::kBaseLists) {
    // Replaces the texts loaded by the fixture, before the build reads them. The first line is the
    // resource's own name, so a list filled from another list's resource would show the wrong
    // first item. The empty third line must be kept as an empty item.
    toolkit.textResources[resource] = std::string(resource) + "\r\nsecond\r\n\r\nlast";
  }
  Build();
  std::size_t lists = 0;
  for (const layout::Control* place : layout::kControls) {
    if (place->kind != layout::Kind::List) continue;
    ++lists;
    const tk::MemoryList& list = ListAt(*place);
    EXPECT_EQ(list.items, (std::vector<std::string>{place->items, "second", "", "last"}))
        << place->items;
    EXPECT_EQ(list.Text(), place->items);
  }
  // Guards the loop above: it would also pass if the layout named no lists at all.
  EXPECT_EQ(lists, std::size(resource::kBaseLists));
}

TEST_F(StartedScheme, EditBoxesAreOrdinaryTypableBoxes) {
  for (const tk::MemoryWindow* control : toolkit.Controls()) {
    auto* edit = dynamic_cast<const tk::MemoryEditBox*>(control);
    if (!edit) continue;
    EXPECT_FALSE(edit->options.readOnly);
    EXPECT_FALSE(edit->options.password);
    EXPECT_EQ(edit->options.letterCase, tk::LetterCase::Unchanged);
    EXPECT_EQ(edit->textLimit, 0);
  }
}

// Tab and Shift+Tab go through the controls in the order the layout states,
// in which the scheme makes them.
TEST_F(StartedScheme, TabVisitsTheTwentyStopsInOrderAndReturns) {
  const std::size_t stops = std::size(layout::kTabOrder);
  // Starts at 1 because the focus is already on entry 0. With twenty stops the last step has place
  // 20, and 20 % 20 = 0 leads back to the start.
  for (std::size_t place = 1; place <= stops; ++place) {
    toolkit.PressTab(false);
    EXPECT_EQ(toolkit.FocusedControl(), &At(*layout::kTabOrder[place % stops]))
        << "after Tab number " << place;
  }
}

TEST_F(StartedScheme, ShiftTabVisitsTheStopsBackwards) {
  // The index is unsigned, so it is compared before it is lowered: the body sees 19 down to 0 and
  // the loop ends without using a wrapped value.
  for (std::size_t place = std::size(layout::kTabOrder); place-- > 0;) {
    toolkit.PressTab(true);
    EXPECT_EQ(toolkit.FocusedControl(), &At(*layout::kTabOrder[place]))
        << "to place " << place + 1;
  }
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

TEST_F(StartedScheme, ShiftTabFromResultGoesToTheNumberBox) {
  // Going back from the first stop wraps to the last one, the number box.
  toolkit.PressTab(true);
  EXPECT_EQ(toolkit.FocusedControl(), &NumberBox());
  toolkit.PressTab(false);
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

// Building the scheme turns nothing on: no link carries anything before the
// start.
class BuiltScheme : public SchemeFixture {
 protected:
  BuiltScheme() { Build(); }
};

TEST_F(BuiltScheme, NothingHappensBeforeStart) {
  EXPECT_FALSE(scheme->Context().events.IsOn());
  EXPECT_FALSE(Window().visible);
  EXPECT_FALSE(toolkit.applicationShown);
  EXPECT_TRUE(Window().maximizeBox);
  toolkit.Type(NumberBox(), "FF");
  toolkit.Type(CalcResultBox(), "typed");
  for (tk::MemoryWindow* control : toolkit.Controls()) {
    // Each of these presses would leave a trace in a started scheme: dividing by the empty second
    // operand would bring up an error box, and a copy button would put "typed" into an operand.
    if (control->kind == ControlKind::Button) toolkit.Click(*control);
  }
  // A conversion would have written a number here, as "FF" is in the number box.
  EXPECT_EQ(ConvertedBox().Text(), "");
  EXPECT_EQ(Operand1Box().Text(), "");
  EXPECT_EQ(Operand2Box().Text(), "");
  EXPECT_EQ(CalcResultBox().Text(), "typed");
  EXPECT_TRUE(toolkit.messageBoxes.empty());
  EXPECT_TRUE(toolkit.shellOpens.empty());
  EXPECT_EQ(Window().maximizeBoxRemovals, 0);
}

TEST_F(BuiltScheme, StartShowsTheApplicationAndRemovesTheMaximiseBoxOnce) {
  scheme->Start();
  EXPECT_TRUE(scheme->Context().events.IsOn());
  EXPECT_TRUE(toolkit.applicationShown);
  EXPECT_FALSE(Window().maximizeBox);
  // A second start must not repeat the removal, which the counter below would reveal.
  scheme->Start();
  EXPECT_EQ(Window().maximizeBoxRemovals, 1);
}

TEST_F(StartedScheme, AfterCloseNoPressReachesAnything) {
  // Closing ends the events but destroys nothing yet, since the fixture still holds the scheme;
  // that is why the boxes and buttons can still be used below.
  EXPECT_TRUE(toolkit.Close());
  EXPECT_TRUE(toolkit.quitPosted);
  EXPECT_FALSE(scheme->Context().events.IsOn());
  toolkit.Type(NumberBox(), "FF");
  toolkit.Click(ResultButton());
  // A zero divisor makes the press telling: with the events on it would raise an error box.
  toolkit.Type(Operand2Box(), "0");
  toolkit.Click(OperationButton('/'));
  toolkit.Click(AboutButton());
  toolkit.Click(SiteButton());
  toolkit.Click(AdvertButton());
  EXPECT_EQ(ConvertedBox().Text(), "");
  EXPECT_TRUE(toolkit.messageBoxes.empty());
  EXPECT_TRUE(toolkit.shellOpens.empty());
}

TEST(SchemeDestruction, ElementsGoInCreationOrderAndTheMainWindowLast) {
  tk::MemoryToolkit toolkit;
  LoadProgramTexts(toolkit);
  // Held by a pointer so that the test can destroy the scheme while the toolkit lives on to report
  // what happened.
  auto scheme = std::make_unique<TClassMainForm_D862FC>(toolkit, toolkit);
  scheme->Start();

  // The element order, told by the places of the elements' controls.
  const layout::Control* const kElementOrder[] = {
      &layout::kResultRule,       &layout::kNumberBox,          &layout::kNumberLabel,
      &layout::kSourceLabel,      &layout::kSourceBaseList,     &layout::kTargetLabel,
      &layout::kTargetBaseList,   &layout::kResultButton,       &layout::kConvertedBox,
      &layout::kAboutButton,      &layout::kSiteButton,         &layout::kAdvertButton,
      &layout::kOperand1Box,      &layout::kOperand2Box,        &layout::kAddButton,
      &layout::kSubtractButton,   &layout::kDivideButton,       &layout::kMultiplyButton,
      &layout::kVerticalSeparator, &layout::kCalcResultBox,     &layout::kHorizontalSeparator,
      &layout::kCopyToOperand1Button, &layout::kCopyToOperand2Button, &layout::kOperand1BaseList,
      &layout::kOperand2BaseList, &layout::kResultBaseList,
  };
  std::vector<int> expected;
  for (const layout::Control* element : kElementOrder) {
    // The numbers must be collected while the controls exist, as a destroyed one can no longer be
    // found by its place.
    const tk::MemoryWindow* control = FindIn(toolkit, *element);
    ASSERT_NE(control, nullptr) << Where(*element);
    expected.push_back(control->creationNumber);
  }

  scheme.reset();

  // Calling back() on an empty vector is undefined, so the test stops here if nothing was
  // recorded.
  ASSERT_FALSE(toolkit.destroyed.empty());
  EXPECT_EQ(toolkit.destroyed.back().kind, ControlKind::MainWindow);
  // Removed so that the rest of the record holds the other controls alone and can be compared with
  // the element order.
  toolkit.destroyed.pop_back();
  std::vector<int> order;
  for (const auto& d : toolkit.destroyed) {
    order.push_back(d.creationNumber);
    // No control may outlive its main window, so the window must still be alive each time one
    // goes.
    EXPECT_TRUE(d.mainWindowAlive) << "control " << d.creationNumber;
  }
  // Compares the whole sequence, so a control that is missing, extra or destroyed twice fails as
  // well as one out of order.
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(toolkit.Controls().empty());
}

}  // namespace
