/*
 * Checks how the edit box, list, label and button elements carry their settings to platform
 * controls, and how changes and clicks come back as fired data. Elements are built on the
 * fixture's form, given their fields, then brought up with Init; the result is read from the
 * in-memory control behind them. Input is played through the toolkit, which acts on that control
 * as a user would. Links deliver only while the shared event switch is on, so tests that expect a
 * datum turn it on first, by hand or by starting the form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/kinds/button.h"
#include "elements/kinds/combo_box.h"
#include "elements/kinds/edit.h"
#include "elements/kinds/label.h"
#include "tests/elements/kinds/element_fixture.h"

namespace {

using tk::ControlKind;

// Gives the numbers 2 to 36 as 35 lines, so the item at index i is the number i + 2.
std::string BaseList() {
  std::string text;
  for (int base = 2; base <= 36; ++base) {
    // The break goes before every number but the first, so the text neither starts nor ends with
    // one.
    if (base > 2) text += "\r\n";
    text += std::to_string(base);
  }
  return text;
}

using ControlKindElements = ElementFixture;

// The creation numbers below depend on this split: a label or button is numbered when constructed,
// an edit box or list only when Init runs.
TEST_F(ControlKindElements, LabelAndButtonMakeTheirControlAtOnceEditAndListInInit) {
  THILabel label(ctx, &form);
  THIEdit edit(ctx, &form);
  THIComboBox list(ctx, &form);
  THIButton button(ctx, &form);
  EXPECT_TRUE(label.HasControl());
  EXPECT_TRUE(button.HasControl());
  EXPECT_FALSE(edit.HasControl());
  EXPECT_FALSE(list.HasControl());
  EXPECT_EQ(Of(label).text, "Push");
  EXPECT_EQ(Of(button).text, "Push");

  // Init runs in the opposite order to construction, so the numbers 3 for the list and 4 for the
  // edit box show that making the control counts, not constructing the element.
  list.Init();
  edit.Init();
  // Creation numbers follow the making of the platform controls.
  EXPECT_EQ(Of(label).creationNumber, 1);
  EXPECT_EQ(Of(button).creationNumber, 2);
  EXPECT_EQ(Of(list).creationNumber, 3);
  EXPECT_EQ(Of(edit).creationNumber, 4);
  EXPECT_EQ(Of(edit).parent, &Of(form));
}

// The form is recoloured between the two constructions, so each element must take the colour its
// parent has at that moment, be it a system colour or an RGB value.
TEST_F(ControlKindElements, ConstructionCopiesTheParentColour) {
  form.Color = tk::Colour::Of(tk::SystemColour::ButtonFace);
  THILabel label(ctx, &form);
  EXPECT_EQ(label.Color, tk::Colour::Of(tk::SystemColour::ButtonFace));
  form.Color = tk::Colour::Rgb(0x123456);
  THIButton button(ctx, &form);
  EXPECT_EQ(button.Color, tk::Colour::Rgb(0x123456));
}

TEST_F(ControlKindElements, InitAppliesTheCommonSettings) {
  THIEdit edit(ctx, &form);
  edit.Left = 105;
  edit.Top = 10;
  edit.Width = 120;
  edit.Height = 20;
  edit.Color = tk::Colour::Of(tk::SystemColour::Window);
  edit.Ctl3D = true;
  edit.Cursor = THIWin::kTextPointer;
  edit.Font = {"MS Sans Serif", 8, 0, {}, tk::Charset::Default};
  edit.Init();
  // The control can be fetched only now, since an edit box has none until Init.
  const tk::MemoryEditBox& box = Of(edit);
  EXPECT_EQ(box.bounds.left, 105);
  EXPECT_EQ(box.bounds.top, 10);
  EXPECT_EQ(box.bounds.width, 120);
  EXPECT_EQ(box.bounds.height, 20);
  EXPECT_EQ(box.colour, tk::Colour::Of(tk::SystemColour::Window));
  EXPECT_TRUE(box.edge3D);
  EXPECT_EQ(box.pointer, tk::Pointer::IBeam);
  EXPECT_EQ(box.font.name, "MS Sans Serif");
  EXPECT_EQ(box.font.size, 8);
  EXPECT_TRUE(box.visible);
  EXPECT_TRUE(box.enabled);
}

// Each dimension is decided by itself: with 60 x 0 written, the width becomes 60 and the height
// stays 25. Left and Top are applied in either case.
TEST_F(ControlKindElements, ZeroWidthOrHeightKeepsTheControlsOwn) {
  struct Case {
    int width, height;  // written
    tk::Rect bounds;    // of the control, whose own size is 75 x 25
  };
  const Case cases[] = {
      {60, 0, {7, 9, 60, 25}},
      {0, 40, {7, 9, 75, 40}},
      {1, 1, {7, 9, 1, 1}},
      {0, 0, {7, 9, 75, 25}},  // moved all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    THIButton button(ctx, &form);
    // Gives the platform control a size of its own before Init, which works here because a button
    // has its control from construction on.
    Of(button).SetSize(75, 25);
    button.Left = 7;
    button.Top = 9;
    button.Width = c.width;
    button.Height = c.height;
    button.Init();
    // Compares rectangles as text such as "7,9 60x25", so that a mismatch prints all four values.
    const auto text = [](const tk::Rect& r) {
      return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
             std::to_string(r.height);
    };
    EXPECT_EQ(text(Of(button).bounds), text(c.bounds));
  }
}

// Both fonts are set and differ, so the name found on the control tells which one Init used.
TEST_F(ControlKindElements, ParentFontReplacesTheOwnFont) {
  form.Font = {"Parent Font", 10, tk::kFontBold, {}, tk::Charset::Cyrillic};
  THIButton button(ctx, &form);
  button.Font = {"MS Sans Serif", 8, 0, {}, tk::Charset::Default};
  button.ParentFont = true;
  button.Init();
  EXPECT_EQ(Of(button).font.name, "Parent Font");
}

// Init is left out on purpose: asking for the handle must itself make the control.
TEST_F(ControlKindElements, HandleGivesTheControlsHandleMakingItFirst) {
  THIEdit edit(ctx, &form);
  TData out;
  edit.Handle(out, 7);
  ASSERT_TRUE(edit.HasControl());
  EXPECT_EQ(out.kind, TData::Kind::Int);
  EXPECT_EQ(out.i, Of(edit).handle);
  EXPECT_NE(out.i, 0);
}

// --- Edit box

struct EditElement : ElementFixture {
  // Init comes before the recorder is joined and the switch is turned on, so a test starts with no
  // recorded changes.
  EditElement() {
    edit.Init();
    Record(edit.onChange, changes);
    events.TurnOn();
  }
  std::string Shown() { return Of(edit).text; }

  THIEdit edit{ctx, &form};
  std::vector<TData> changes;
};

TEST_F(EditElement, DoTextShowsTheTextFormOfTheDatumAndRaisesOnChange) {
  struct Case {
    const char* what;
    TData datum;
    std::string shown;
  };
  const Case cases[] = {
      {"string", TData::Str("1A"), "1A"},
      {"negative integer", TData::Int(-5), "-5"},
      {"most negative integer", TData::Int(INT32_MIN), "-2147483648"},
      {"null", TData(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts a known text straight into the in-memory control, so that the null case proves the box
    // is emptied and not merely left alone. Clearing the record next leaves only what doText
    // raises.
    Of(edit).text = "old";
    changes.clear();
    TData d = c.datum;
    edit.doText(d, 3);
    EXPECT_EQ(Shown(), c.shown);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, TData::Kind::Str);
    EXPECT_EQ(changes[0].s, c.shown);
  }
}

TEST_F(EditElement, TextOfAnEmptyBoxIsTheEmptyStringNotNull) {
  // Starts from an integer, so a Text that left the datum untouched would fail.
  TData out = TData::Int(9);
  edit.Text(out, 0);
  EXPECT_EQ(out.kind, TData::Kind::Str);
  EXPECT_EQ(out.s, "");
}

TEST_F(EditElement, TypedTextIsWhatTextGivesAndRaisesOnChange) {
  // Type sets the whole text in one step, hence one change for "FF" and not one for each letter.
  toolkit.Type(edit.Control(), "FF");
  TData out;
  edit.Text(out, 0);
  EXPECT_EQ(out.s, "FF");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].s, "FF");
}

TEST_F(EditElement, NoChangeReachesAHandlerWhileTheSwitchIsOff) {
  // The switch holds back the event only; the new text still reaches the box.
  events.TurnOff();
  TData d = TData::Str("x");
  edit.doText(d, 0);
  EXPECT_EQ(Shown(), "x");
  EXPECT_TRUE(changes.empty());
}

TEST_F(ControlKindElements, EditInitShowsTheInitialTextWithoutRaisingOnChange) {
  THIEdit edit(ctx, &form);
  edit.InitialText = "start";
  std::vector<TData> changes;
  // The recorder is joined and the switch is on before Init, so an empty record means Init raised
  // nothing, not that an event went undelivered.
  Record(edit.onChange, changes);
  events.TurnOn();
  edit.Init();
  EXPECT_EQ(Of(edit).text, "start");
  EXPECT_TRUE(changes.empty());
}

// Init with no initial text does not use up the skip: "a" is the change swallowed and "ab" is the
// first to arrive.
TEST_F(ControlKindElements, EditSkipFirstChangeSwallowsOnlyTheFirstChange) {
  THIEdit edit(ctx, &form);
  edit.SkipFirstChange = true;
  edit.Init();
  std::vector<TData> changes;
  Record(edit.onChange, changes);
  events.TurnOn();
  toolkit.Type(edit.Control(), "a");
  toolkit.Type(edit.Control(), "ab");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].s, "ab");
}

TEST_F(ControlKindElements, EditOptionsReachThePlatformControl) {
  THIEdit edit(ctx, &form);
  edit.ReadOnly = true;
  edit.Password = true;
  edit.Init();
  EXPECT_TRUE(Of(edit).options.readOnly);
  EXPECT_TRUE(Of(edit).options.password);
}

// A text limit written for an edit box or a list reaches its platform
// control, down to 1. (That 0 sets none, so that the window system's limit
// applies, the start-up's message sequence under Windows shows.)
const int kTextLimits[] = {1, 12};

TEST_F(ControlKindElements, EditTextLimitReachesThePlatformControl) {
  for (const int limit : kTextLimits) {
    THIEdit edit(ctx, &form);
    edit.TextLimit = limit;
    edit.Init();
    EXPECT_EQ(Of(edit).textLimit, limit);
  }
}

TEST_F(ControlKindElements, EditLetterCaseCodesOneUpperTwoLowerAnyOtherUnchanged) {
  struct Case {
    int code;
    tk::LetterCase letterCase;
  };
  const Case cases[] = {{0, tk::LetterCase::Unchanged},
                        {1, tk::LetterCase::Upper},
                        {2, tk::LetterCase::Lower},
                        {3, tk::LetterCase::Unchanged},
                        {-1, tk::LetterCase::Unchanged}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    THIEdit edit(ctx, &form);
    edit.LetterCase = c.code;
    edit.Init();
    EXPECT_EQ(Of(edit).options.letterCase, c.letterCase);
  }
}

// --- Label

TEST_F(ControlKindElements, LabelAutoSizeReplacesTheWrittenSizeAndFollowsTheCaption) {
  // The written 200 x 50 gives way to the measured text plus one pixel each way: "abcd" gives 25 x
  // 15.
  THILabel label(ctx, &form);
  label.Left = 5;
  label.Top = 12;
  label.Width = 200;
  label.Height = 50;
  label.AutoSize = true;
  label.Font = {"MS Sans Serif", 8, 0, {}, tk::Charset::Default};
  label.SetCaption("abcd");
  label.Init();
  // The in-memory font is 6 pixels a character in a 14-pixel cell.
  EXPECT_EQ(Of(label).bounds.width, 6 * 4 + 1);
  EXPECT_EQ(Of(label).bounds.height, 14 + 1);
  EXPECT_EQ(Of(label).bounds.left, 5);
  EXPECT_EQ(Of(label).bounds.top, 12);

  // A caption set after Init measures again, to a width of 61, and the label keeps its left edge.
  label.SetCaption("abcdefghij");
  EXPECT_EQ(Of(label).bounds.width, 6 * 10 + 1);
  EXPECT_EQ(Of(label).bounds.left, 5);
}

// At size 22 a character is 12 pixels wide, so "ab" gives 25 x 29; measuring in the size 8 font
// would give 13 x 15.
TEST_F(ControlKindElements, LabelAutoSizeMeasuresInItsOwnFont) {
  THILabel label(ctx, &form);
  label.AutoSize = true;
  label.Font = {"MS Sans Serif", 22, 0, {}, tk::Charset::Default};  // a 28-pixel cell
  label.SetCaption("ab");
  label.Init();
  EXPECT_EQ(Of(label).bounds.width, 2 * 12 + 1);
  EXPECT_EQ(Of(label).bounds.height, 28 + 1);
}

TEST_F(ControlKindElements, LabelWithoutAutoSizeKeepsTheWrittenSize) {
  THILabel label(ctx, &form);
  label.Width = 200;
  label.Height = 50;
  label.SetCaption("abcd");
  label.Init();
  EXPECT_EQ(Of(label).bounds.width, 200);
  EXPECT_EQ(Of(label).bounds.height, 50);
}

// --- List

TEST_F(ControlKindElements, ListIsFilledFromTheItemTextAndSelectsTheFirstItem) {
  // A break is a CR together with the LF right after it, if there is one. So "a\r\n\r\nb" has two
  // breaks with an empty item between them, while an LF with no CR before it stays in the item's
  // text.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> items;
  };
  std::vector<std::string> bases;
  for (int base = 2; base <= 36; ++base) bases.push_back(std::to_string(base));
  const Case cases[] = {
      {"the base list", BaseList(), bases},
      {"CR alone breaks", "a\rb", {"a", "b"}},
      {"CR LF is one break", "a\r\nb", {"a", "b"}},
      {"a trailing break adds no item", "a\r\nb\r\n", {"a", "b"}},
      {"LF alone does not break", "a\nb", {"a\nb"}},
      {"LF CR is a break after the LF", "a\n\rb", {"a\n", "b"}},
      {"two breaks make an empty item", "a\r\n\r\nb", {"a", "", "b"}},
      {"a leading break makes an empty item", "\r\na", {"", "a"}},
      {"one line", "7", {"7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    THIComboBox list(ctx, &form);
    list.Strings = c.text;
    list.Init();
    EXPECT_EQ(Of(list).items, c.items);
    // Every text in the table yields at least one item, so there is always a first one to select.
    EXPECT_EQ(Of(list).selected, 0);
  }
}

TEST_F(ControlKindElements, StringGivesTheSelectedItemWhateverTheIndex) {
  THIComboBox list(ctx, &form);
  list.Strings = BaseList();
  list.Init();
  events.TurnOn();
  TData out;
  // The index 2 passed here is ignored: the item at index 2 would be "4", but the selected first
  // item "2" is given.
  list.String(out, 2);
  EXPECT_EQ(out.kind, TData::Kind::Str);
  EXPECT_EQ(out.s, "2");
  // Item 14 of the base list is 14 + 2, that is "16".
  toolkit.SelectItem(list.Control(), 14);
  list.String(out, 0);
  EXPECT_EQ(out.s, "16");
  EXPECT_EQ(Of(list).Text(), "16");
}

TEST_F(ControlKindElements, AnEmptyItemTextGivesAnEmptyListAndANullString) {
  THIComboBox list(ctx, &form);
  list.Init();
  EXPECT_EQ(Of(list).ItemCount(), 0);
  // The stale text must be replaced by null. A list with nothing selected differs here from an
  // empty edit box, which gives an empty string.
  TData out = TData::Str("stale");
  list.String(out, 0);
  EXPECT_TRUE(out.IsNull());
}

TEST_F(ControlKindElements, SetItemsReplacesTheItemsAndItemsJoinsThem) {
  THIComboBox list(ctx, &form);
  list.Strings = "x\r\ny";
  list.Init();
  // Moves the selection off the first item, so that its return to 0 after SetItems can be seen.
  toolkit.SelectItem(list.Control(), 1);
  list.SetItems("a\rb\r\nc");
  EXPECT_EQ(list.Items(), "a\r\nb\r\nc");
  EXPECT_EQ(Of(list).selected, 0);
  // Adding to a list that has a selection leaves it alone; adding to an empty one, as after Clear
  // below, selects the new item.
  list.Add("d");
  EXPECT_EQ(Of(list).selected, 0);
  list.Clear();
  EXPECT_EQ(list.Items(), "");
  EXPECT_EQ(Of(list).selected, -1);
  list.Add("only");
  EXPECT_EQ(Of(list).selected, 0);
}

TEST_F(ControlKindElements, ListSettingsReachThePlatformControl) {
  THIComboBox list(ctx, &form);
  list.Editable = true;
  list.DropDownWidth = 90;
  // The initial text shows although the list has no items, as the list is editable.
  list.InitialText = "typed";
  list.Init();
  EXPECT_TRUE(Of(list).options.editable);
  EXPECT_FALSE(Of(list).options.sorted);
  EXPECT_EQ(Of(list).dropDownWidth, 90);
  EXPECT_EQ(Of(list).text, "typed");
}

TEST_F(ControlKindElements, ListTextLimitReachesThePlatformControl) {
  for (const int limit : kTextLimits) {
    THIComboBox list(ctx, &form);
    list.Editable = true;
    list.TextLimit = limit;
    list.Init();
    EXPECT_EQ(Of(list).textLimit, limit);
  }
}

// --- Button

TEST_F(ControlKindElements, EveryClickFiresACopyOfTheButtonsDatum) {
  THIButton button(ctx, &form);
  button.Data = TData::Int(5);
  button.Init();
  std::vector<TData> fired;
  button.onClick.Join(
      events,
      [&fired](TData& d, std::uint16_t) {
        // The datum is recorded before it is overwritten. If the handler were given the button's
        // own datum, the second click would fire the changed text instead of 5.
        fired.push_back(d);
        d = TData::Str("changed by the handler");
      },
      0);
  events.TurnOn();
  toolkit.Click(button.Control());
  toolkit.Click(button.Control());
  ASSERT_EQ(fired.size(), 2u);
  for (const TData& d : fired) {
    EXPECT_EQ(d.kind, TData::Kind::Int);
    EXPECT_EQ(d.i, 5);
  }
  EXPECT_EQ(button.Data.i, 5);
}

TEST_F(ControlKindElements, AButtonWithoutDataFiresNull) {
  THIButton button(ctx, &form);
  button.SetCaption("OK");
  button.Init();
  std::vector<TData> fired;
  Record(button.onClick, fired);
  events.TurnOn();
  toolkit.Click(button.Control());
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_TRUE(fired[0].IsNull());
  EXPECT_EQ(Of(button).text, "OK");
}

TEST_F(ControlKindElements, AClickBeforeStartReachesNoHandler) {
  THIButton button(ctx, &form);
  button.Init();
  std::vector<TData> fired;
  Record(button.onClick, fired);
  // The switch is still off, so this click is dropped. It is not kept for later either: after the
  // start the record holds one datum, from the second click.
  toolkit.Click(button.Control());
  EXPECT_TRUE(fired.empty());
  form.Init();
  // Starting the form is what lets events through here; the test never turns the switch on itself.
  form.Start();
  toolkit.Click(button.Control());
  EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
