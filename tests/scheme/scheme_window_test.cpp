/*
 * Checks the built window against the in-memory toolkit: its looks, places, tab order, what start
 * and close switch on and off, and the order of destruction. The tests begin from three states.
 * SchemeFixture has no scheme yet, so a test can change the text resources before Build();
 * BuiltScheme is built but not started; StartedScheme is running with its window active. Expected
 * values are written out in tables here, so a deliberate change of the layout has to be made in
 * them too. Controls are found by kind and top-left corner.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/scheme/scheme_fixture.h"

namespace {

using tk::ControlKind;

TEST_F(StartedScheme, MainWindowCarriesItsSettings) {
  const tk::MemoryControl& window = Window();
  EXPECT_EQ(window.bounds.left, 20);
  EXPECT_EQ(window.bounds.top, 105);
  EXPECT_EQ(window.bounds.width, 420);
  EXPECT_EQ(window.bounds.height, 170);
  EXPECT_EQ(window.borderStyle, 1);
  EXPECT_EQ(window.colour, tk::SystemColour(tk::kColorBtnFace));
  // This source is UTF-8 and the toolkit holds captions in Windows-1251, so the expected caption
  // is converted before comparing.
  EXPECT_EQ(window.text, Utf8ToCp1251("Ольтеро"));
  EXPECT_EQ(window.icon, "ICON0");
  EXPECT_FALSE(window.opacity.has_value()) << "a fully opaque window is not made translucent";
  EXPECT_EQ(window.font.name, "MS Sans Serif");
  EXPECT_EQ(window.font.size, 8);
  EXPECT_EQ(window.font.style, 0);
  EXPECT_EQ(window.font.colour, 0);
  EXPECT_TRUE(window.tabNavigation);
}

TEST_F(StartedScheme, HasItsControlsOnTheMainWindow) {
  // Indexing the map makes a missing kind count as 0, so it fails its comparison instead of
  // throwing. The expected counts add up to 27: the window and 26 children.
  std::map<ControlKind, int> counts;
  for (const tk::MemoryControl* control : toolkit.Controls()) {
    ++counts[control->kind];
    if (control->kind != ControlKind::MainWindow) {
      // The tree is flat: even the two panels hold no controls of their own.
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

struct LookCase {
  ControlKind kind;
  tk::Colour colour;
  bool edge3D;
  tk::Pointer pointer;
};

// One row for each kind checked. Edit boxes and lists share the window colour and the 3D edge, and
// differ only in the pointer. Panels and the main window have no row, so the test passes over
// them.
const LookCase kLooks[] = {
    {ControlKind::Label, tk::SystemColour(tk::kColorBtnFace), false, tk::Pointer::Arrow},
    {ControlKind::Button, tk::SystemColour(tk::kColorBtnFace), false, tk::Pointer::Arrow},
    {ControlKind::Edit, tk::SystemColour(tk::kColorWindow), true, tk::Pointer::IBeam},
    {ControlKind::ComboBox, tk::SystemColour(tk::kColorWindow), true, tk::Pointer::Arrow},
};

// Every label, button, edit box and list: its kind's look, and the one font
// with the Cyrillic character set, so Russian captions show on any Windows.
TEST_F(StartedScheme, EveryControlHasItsKindsLookAndTheCyrillicFont) {
  for (const LookCase& look : kLooks) {
    for (const tk::MemoryControl* control : toolkit.Controls()) {
      if (control->kind != look.kind) continue;
      // The same checks run for 24 controls, so the trace tells which one failed.
      SCOPED_TRACE("control at " + std::to_string(control->bounds.left) + "," +
                   std::to_string(control->bounds.top));
      EXPECT_EQ(control->colour, look.colour);
      EXPECT_EQ(control->edge3D, look.edge3D);
      EXPECT_EQ(control->pointer, look.pointer);
      EXPECT_FALSE(control->transparent);
      EXPECT_TRUE(control->visible);
      EXPECT_TRUE(control->enabled);
      EXPECT_TRUE(control->hint.empty());
      // ASSERT, not EXPECT: the font's fields are compared only once a font is known to have been
      // set.
      ASSERT_TRUE(control->fontSet);
      EXPECT_EQ(control->font.name, "MS Sans Serif");
      EXPECT_EQ(control->font.size, 8);
      EXPECT_EQ(control->font.style, 0);
      EXPECT_EQ(control->font.colour, 0);
      EXPECT_EQ(control->font.charset, tk::kRussianCharset);
    }
  }
}

// The kind, left and top find the control; the size and the caption are what is then checked.
struct PlaceCase {
  ControlKind kind;
  int left, top, width, height;
  const char* caption;  // UTF-8; null for edit boxes and lists
};

// Labels are sized to their captions (the in-memory toolkit measures 6
// pixels a character and a 14-pixel cell), whatever size was written.
const PlaceCase kPlaces[] = {
    {ControlKind::Label, 10, 15, 91, 15, "Перевести число"},
    {ControlKind::Label, 35, 40, 61, 15, "из системы"},
    {ControlKind::Label, 45, 65, 55, 15, "в систему"},
    {ControlKind::Label, 260, 75, 97, 15, "________________"},
    {ControlKind::Edit, 105, 10, 120, 20, nullptr},
    {ControlKind::ComboBox, 105, 35, 120, 21, nullptr},
    {ControlKind::ComboBox, 105, 60, 120, 21, nullptr},
    {ControlKind::Button, 35, 85, 65, 20, "Результат"},
    {ControlKind::Edit, 105, 85, 120, 20, nullptr},
    {ControlKind::Edit, 260, 10, 95, 20, nullptr},
    {ControlKind::ComboBox, 355, 10, 50, 21, nullptr},
    {ControlKind::Button, 260, 35, 20, 20, "+"},
    {ControlKind::Button, 285, 35, 20, 20, "-"},
    {ControlKind::Button, 310, 35, 20, 20, "/"},
    {ControlKind::Button, 335, 35, 20, 20, "*"},
    {ControlKind::Edit, 260, 60, 95, 20, nullptr},
    {ControlKind::ComboBox, 355, 60, 50, 21, nullptr},
    {ControlKind::Edit, 260, 95, 95, 20, nullptr},
    {ControlKind::ComboBox, 355, 95, 50, 21, nullptr},
    {ControlKind::Button, 240, 10, 20, 20, ">"},
    {ControlKind::Button, 240, 60, 20, 20, ">"},
    {ControlKind::Button, 5, 120, 30, 20, "О..."},
    {ControlKind::Button, 40, 120, 60, 20, "На сайт"},
    {ControlKind::Button, 105, 120, 120, 20, "Посмотреть рекламу"},
};

TEST_F(StartedScheme, ControlsSitAtTheirPlacesWithTheirCaptions) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    const tk::MemoryControl& control = At(c.kind, c.left, c.top);
    // A label is one pixel larger each way than its measured text: "Перевести число" has 15
    // characters, so 15 * 6 + 1 = 91 wide and 14 + 1 = 15 high.
    EXPECT_EQ(control.bounds.width, c.width);
    EXPECT_EQ(control.bounds.height, c.height);
    if (c.caption) {
      EXPECT_EQ(control.text, Utf8ToCp1251(c.caption));
    }
  }
}

TEST_F(StartedScheme, StartsWithEmptyBoxesListsAtTwoAndFocusOnResult) {
  for (const tk::MemoryControl* control : toolkit.Controls()) {
    if (control->kind == ControlKind::Edit) {
      EXPECT_EQ(control->Text(), "");
    }
    if (control->kind == ControlKind::ComboBox) {
      // Bases 2 to 36 make 35 items, with base b at index b - 2. PickBase counts on this, and
      // index 0 therefore reads "2".
      EXPECT_EQ(control->items.size(), 35u);
      EXPECT_EQ(control->items.front(), "2");
      EXPECT_EQ(control->items.back(), "36");
      EXPECT_EQ(control->Selected(), 0);
      EXPECT_EQ(control->Text(), "2");
      EXPECT_FALSE(control->options.editable);
      // Sorting as text would put "10" before "2" and break the step from base to index.
      EXPECT_FALSE(control->options.sorted);
    }
  }
  // This is also the first stop of kTabOrder, from which the tab tests start counting.
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

// A text resource and the corner of the list that must be filled from it.
struct ListResourceCase {
  const char* resource;
  int left;
  int top;
};

const ListResourceCase kListResources[] = {
    {"Str6", 105, 35},  // converter, "из системы"
    {"Str5", 105, 60},  // converter, "в систему"
    {"Str3", 355, 10},  // operand 1
    {"Str2", 355, 60},  // operand 2
    {"Str1", 355, 95},  // result
};

// Each list is filled from its own resource, one item per line.
TEST_F(SchemeFixture, EachListIsFilledFromItsOwnResource) {
  // Each text starts with its resource's own name, so a list filled from another's resource shows
  // the wrong first item. The texts must be in place before Build(), which fills the lists.
  for (const ListResourceCase& c : kListResources) {
    toolkit.textResources[c.resource] = std::string(c.resource) + "\r\nsecond\r\n\r\nlast";
  }
  Build();
  for (const ListResourceCase& c : kListResources) {
    const tk::MemoryControl& list = ListAt(c.left, c.top);
    // The blank line stays as an empty item, and the last line counts though no line break ends
    // it: four items in all.
    EXPECT_EQ(list.items, (std::vector<std::string>{c.resource, "second", "", "last"}))
        << c.resource;
    // The first item is already selected after building, without a start.
    EXPECT_EQ(list.Text(), c.resource);
  }
}

TEST_F(StartedScheme, EditBoxesAreOrdinaryTypableBoxes) {
  for (const tk::MemoryControl* control : toolkit.Controls()) {
    if (control->kind != ControlKind::Edit) continue;
    // The loop takes in the two result boxes, so they can be typed over like the input boxes.
    EXPECT_FALSE(control->options.readOnly);
    EXPECT_FALSE(control->options.password);
    EXPECT_EQ(control->options.letterCase, 0);
    EXPECT_EQ(control->textLimit, 0);
  }
}

// A control as the user finds it: its kind and its top-left corner.
struct ControlPlace {
  ControlKind kind;
  int left;
  int top;
};

// The tab order: the buttons in creation order, then the edit boxes and
// lists in the order they were set up.
const ControlPlace kTabOrder[] = {
    {ControlKind::Button, 35, 85},     {ControlKind::Button, 5, 120},
    {ControlKind::Button, 40, 120},    {ControlKind::Button, 105, 120},
    {ControlKind::Button, 260, 35},    {ControlKind::Button, 285, 35},
    {ControlKind::Button, 310, 35},    {ControlKind::Button, 335, 35},
    {ControlKind::Button, 240, 10},    {ControlKind::Button, 240, 60},
    {ControlKind::ComboBox, 355, 95},  {ControlKind::ComboBox, 355, 60},
    {ControlKind::ComboBox, 355, 10},  {ControlKind::Edit, 260, 95},
    {ControlKind::Edit, 260, 60},      {ControlKind::Edit, 260, 10},
    {ControlKind::Edit, 105, 85},      {ControlKind::ComboBox, 105, 60},
    {ControlKind::ComboBox, 105, 35},  {ControlKind::Edit, 105, 10},
};

TEST_F(StartedScheme, TabVisitsTheTwentyStopsInOrderAndReturns) {
  // Counting starts at 1 because the focus already rests on stop 0. The twentieth press gives 20 %
  // 20 = 0, back at the result button.
  for (std::size_t place = 1; place <= std::size(kTabOrder); ++place) {
    toolkit.PressTab(false);
    const ControlPlace& stop = kTabOrder[place % std::size(kTabOrder)];
    EXPECT_EQ(toolkit.FocusedControl(), &At(stop.kind, stop.left, stop.top))
        << "after Tab number " << place;
  }
}

TEST_F(StartedScheme, ShiftTabVisitsTheStopsBackwards) {
  // The test compares before it decrements, so the body sees 19 down to 0 and the unsigned counter
  // ends the loop without being used below zero. The first press goes from stop 0 back to stop 19.
  for (std::size_t place = std::size(kTabOrder); place-- > 0;) {
    toolkit.PressTab(true);
    const ControlPlace& stop = kTabOrder[place];
    EXPECT_EQ(toolkit.FocusedControl(), &At(stop.kind, stop.left, stop.top))
        << "to place " << place + 1;
  }
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

// The seam of the ring, crossed in both directions and named by the controls rather than by table
// index.
TEST_F(StartedScheme, ShiftTabFromResultGoesToTheNumberBox) {
  toolkit.PressTab(true);
  EXPECT_EQ(toolkit.FocusedControl(), &NumberBox());
  toolkit.PressTab(false);
  EXPECT_EQ(toolkit.FocusedControl(), &ResultButton());
}

// Building the scheme turns nothing on: no link carries anything before the
// start.
class BuiltScheme : public SchemeFixture {
 protected:
  // Build() alone creates the controls, so they can be found, typed into and clicked though the
  // window is still hidden.
  BuiltScheme() { Build(); }
};

TEST_F(BuiltScheme, NothingHappensBeforeStart) {
  EXPECT_FALSE(scheme->Context().events.IsOn());
  EXPECT_FALSE(Window().visible);
  EXPECT_FALSE(toolkit.applicationShown);
  EXPECT_TRUE(Window().maximizeBox);
  // Both boxes get text so that a live link would have something to carry: a number for the
  // converter, and a result for the two copy buttons.
  toolkit.Type(NumberBox(), "FF");
  toolkit.Type(CalcResultBox(), "typed");
  for (tk::MemoryControl* control : toolkit.Controls()) {
    if (control->kind == ControlKind::Button) toolkit.Click(*control);
  }
  EXPECT_EQ(ConvertedBox().Text(), "");
  EXPECT_EQ(Operand1Box().Text(), "");
  EXPECT_EQ(Operand2Box().Text(), "");
  // The text typed above is still there, so no operation button wrote a result over it.
  EXPECT_EQ(CalcResultBox().Text(), "typed");
  EXPECT_TRUE(toolkit.messageBoxes.empty());
  EXPECT_TRUE(toolkit.shellOpens.empty());
  EXPECT_TRUE(toolkit.maximizeBoxesRemoved.empty());
}

TEST_F(BuiltScheme, StartShowsTheApplicationAndRemovesTheMaximiseBoxOnce) {
  scheme->Start();
  EXPECT_TRUE(scheme->Context().events.IsOn());
  EXPECT_TRUE(toolkit.applicationShown);
  // Comparing with a one-element list checks both that the right window was changed and that it
  // happened once.
  EXPECT_EQ(toolkit.maximizeBoxesRemoved, std::vector<std::intptr_t>{Window().handle});
  EXPECT_FALSE(Window().maximizeBox);
  // A second start must not repeat the work of the first, so the list keeps its single entry.
  scheme->Start();
  EXPECT_EQ(toolkit.maximizeBoxesRemoved.size(), 1u);
}

TEST_F(StartedScheme, AfterCloseNoPressReachesAnything) {
  EXPECT_TRUE(toolkit.Close());
  EXPECT_TRUE(toolkit.quitPosted);
  EXPECT_FALSE(scheme->Context().events.IsOn());
  // The scheme still exists after the close, so its controls can be typed into and clicked; what
  // has changed is that events are off.
  toolkit.Type(NumberBox(), "FF");
  toolkit.Click(ResultButton());
  toolkit.Type(Operand2Box(), "0");
  toolkit.Click(OperationButton('/'));
  toolkit.Click(AboutButton());
  toolkit.Click(SiteButton());
  toolkit.Click(AdvertButton());
  EXPECT_EQ(ConvertedBox().Text(), "");
  EXPECT_TRUE(toolkit.messageBoxes.empty());
  EXPECT_TRUE(toolkit.shellOpens.empty());
}

// Records which controls are destroyed, in order, and whether the main
// window was still there each time: a handler the elements never set is
// attached to each child control, and its captured recorder goes with it.
class DestructionRecordingToolkit : public tk::MemoryToolkit {
 public:
  struct Destroyed {
    int creationNumber;
    bool mainWindowAlive;
  };
  // Filled by the recorders' destructors, so its order is the order of destruction.
  std::vector<Destroyed> destroyed;

  // Only controls with a parent come through here. The main window gets no recorder; each recorder
  // looks for it instead.
  std::unique_ptr<tk::Control> CreateControl(ControlKind kind, tk::Control& parent,
                                             const tk::CreateOptions& options) override {
    std::unique_ptr<tk::Control> control = MemoryToolkit::CreateControl(kind, parent, options);
    // Copies of the handler share this one recorder, so it reports once, when the last copy goes.
    // It keeps the creation number itself because the control is already being destroyed by then.
    auto recorder = std::make_shared<Recorder>(*this, control->CreationNumber());
    Of(*control).onClose = [recorder] { return true; };
    return control;
  }

 private:
  struct Recorder {
    Recorder(DestructionRecordingToolkit& toolkit, int creationNumber)
        : toolkit(toolkit), creationNumber(creationNumber) {}
    ~Recorder() {
      bool mainWindowAlive = false;
      for (const tk::MemoryControl* control : toolkit.Controls()) {
        mainWindowAlive |= control->kind == ControlKind::MainWindow;
      }
      toolkit.destroyed.push_back({creationNumber, mainWindowAlive});
    }
    // The toolkit must outlive every control, since the destructor reads its controls and writes
    // to its list.
    DestructionRecordingToolkit& toolkit;
    int creationNumber;
  };
};

TEST(SchemeDestruction, ElementsGoInCreationOrderAndTheMainWindowLast) {
  DestructionRecordingToolkit toolkit;
  toolkit.textResources = {{"Str1", BaseListText()}, {"Str2", BaseListText()},
                           {"Str3", BaseListText()}, {"Str5", BaseListText()},
                           {"Str6", BaseListText()}};
  // Declared after the toolkit, so if an ASSERT below leaves the test early, the scheme still goes
  // first and the recorders' references hold.
  auto scheme = std::make_unique<TClassMainForm_D862FC>(toolkit);
  scheme->Start();

  // The element order, told by the places of the elements' controls.
  const ControlPlace kElementOrder[] = {
      {ControlKind::Label, 260, 75},     {ControlKind::Edit, 105, 10},
      {ControlKind::Label, 10, 15},      {ControlKind::Label, 35, 40},
      {ControlKind::ComboBox, 105, 35},  {ControlKind::Label, 45, 65},
      {ControlKind::ComboBox, 105, 60},  {ControlKind::Button, 35, 85},
      {ControlKind::Edit, 105, 85},      {ControlKind::Button, 5, 120},
      {ControlKind::Button, 40, 120},    {ControlKind::Button, 105, 120},
      {ControlKind::Edit, 260, 10},      {ControlKind::Edit, 260, 60},
      {ControlKind::Button, 260, 35},    {ControlKind::Button, 285, 35},
      {ControlKind::Button, 310, 35},    {ControlKind::Button, 335, 35},
      {ControlKind::Panel, 230, 5},      {ControlKind::Edit, 260, 95},
      {ControlKind::Panel, 5, 110},      {ControlKind::Button, 240, 10},
      {ControlKind::Button, 240, 60},    {ControlKind::ComboBox, 355, 10},
      {ControlKind::ComboBox, 355, 60},  {ControlKind::ComboBox, 355, 95},
  };
  // Places are turned into creation numbers while the controls exist; after the reset there is
  // nothing left to find by place.
  std::vector<int> expected;
  for (const ControlPlace& e : kElementOrder) {
    const tk::MemoryControl* control = toolkit.FindAt(e.kind, e.left, e.top);
    // The next lines read through this pointer, so a missing control has to end the test here.
    ASSERT_NE(control, nullptr) << e.left << "," << e.top;
    expected.push_back(control->creationNumber);
  }

  scheme.reset();

  std::vector<int> order;
  for (const auto& d : toolkit.destroyed) {
    order.push_back(d.creationNumber);
    EXPECT_TRUE(d.mainWindowAlive) << "control " << d.creationNumber;
  }
  // Equal lists also prove the count: all 26 children were destroyed, each once.
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(toolkit.Controls().empty());
}

}  // namespace
