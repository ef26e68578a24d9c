#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/handles.h"

namespace win32_test {
namespace {

using ControlsTest = ProgramWindow;

std::wstring Wide(const char* utf8) {
  std::u16string text = Cp1251ToUtf16(Utf8ToCp1251(utf8));
  return std::wstring(text.begin(), text.end());
}

TEST_F(ControlsTest, TextsRoundTripInEveryKindAndShowAsUnicode) {
  const char* const texts[] = {"Ольтеро", "", "Перевести число", "Ёё №5 «»", "A-z 0"};
  Start();
  tk::Label& label = MakeLabel({5, 5, 80, 14});
  tk::EditBox& edit = MakeEdit({5, 25, 120, 21});
  tk::Button& button = MakeButton({5, 50, 120, 20});
  for (tk::Window* control : std::initializer_list<tk::Window*>{&label, &edit, &button}) {
    for (const char* text : texts) {
      SCOPED_TRACE(text);
      control->SetText(Utf8ToCp1251(text));
      EXPECT_EQ(Cp1251ToUtf8(control->Text()), text);
      EXPECT_EQ(WindowText(Of(*control)), Wide(text));
    }
  }
  SetWindowTextW(Of(edit), L"a\u4E00b");
  EXPECT_EQ(edit.Text(), "a?b");
}

TEST_F(ControlsTest, ControlsAskForTheFontAsDescribed) {
  Start();
  tk::Label& label = MakeLabel({5, 5, 80, 14}, "из системы");
  tk::TFontRec bold = ControlFont();
  bold.style = tk::kFontBold | tk::kFontItalic;
  label.SetFont(bold);
  HFONT font = tk::win32::WindowFont(Of(label));
  ASSERT_NE(font, nullptr);
  LOGFONTW asked{};
  GetObjectW(font, sizeof asked, &asked);
  EXPECT_EQ(asked.lfHeight, 14);
  EXPECT_EQ(asked.lfWeight, FW_BOLD);
  EXPECT_TRUE(asked.lfItalic);
  EXPECT_FALSE(asked.lfUnderline);
  EXPECT_EQ(asked.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_STREQ(asked.lfFaceName, L"MS Sans Serif");
}

TEST_F(ControlsTest, MeasuredTextFollowsTheCaptionInTheControlsFont) {
  Start();
  tk::Label& label = MakeLabel({5, 5, 200, 14}, "в систему");
  HFONT font = tk::win32::WindowFont(Of(label));
  tk::win32::ScreenDc dc;
  tk::win32::Selection selection(dc.Get(), font);
  tk::Size previous{};
  for (const char* caption : {"в", "в систему", "Перевести число"}) {
    SCOPED_TRACE(caption);
    std::wstring wide = Wide(caption);
    SIZE expected{};
    GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &expected);
    tk::Size measured = label.MeasureText(Utf8ToCp1251(caption));
    EXPECT_EQ(measured.width, expected.cx);
    EXPECT_EQ(measured.height, expected.cy);
    EXPECT_GT(measured.width, previous.width);
    previous = measured;
  }
}

TEST_F(ControlsTest, EditRaisesChangeForSetAndTypedText) {
  tk::EditBox& edit = MakeEdit({105, 10, 120, 21});
  std::vector<std::string> seen;
  edit.SetOnChange([&] { seen.push_back(edit.Text()); });
  Start();
  edit.SetText("12");
  edit.Focus();
  SendMessageW(Of(edit), EM_SETSEL, 2, 2);
  PressKey('5');
  EXPECT_EQ(seen, (std::vector<std::string>{"12", "125"}));
}

HWND DroppedList(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info.hwndList;
}

TEST_F(ControlsTest, OpenedListShowsEightClosedHeightsOfItemsAtMost) {
  tk::List& list = MakeList({105, 35, 120, 21});
  Start();
  for (int items : {35, 3}) {
    SCOPED_TRACE(items);
    list.ClearItems();
    for (int k = 0; k < items; ++k) list.AddItem(std::to_string(k + 2));
    list.Focus();
    RECT closed = WindowRect(Of(list));
    int height = closed.bottom - closed.top;
    PressKey(VK_F4);
    ASSERT_TRUE(SendMessageW(Of(list), CB_GETDROPPEDSTATE, 0, 0));
    RECT opened = WindowRect(DroppedList(Of(list)));
    EXPECT_EQ(opened.right - opened.left, closed.right - closed.left);
    // Closed and opened part together h * (n + 1) + 2, n at most 8; a
    // shorter list shows all its items.
    int itemHeight = static_cast<int>(SendMessageW(Of(list), CB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(opened.bottom - opened.top,
              items * itemHeight > height * 8 ? height * 8 + 2 : items * itemHeight + 2);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(SendMessageW(Of(list), CB_GETDROPPEDSTATE, 0, 0));
    RECT reclosed = WindowRect(Of(list));
    EXPECT_EQ(reclosed.bottom - reclosed.top, height);
  }
}

TEST_F(ControlsTest, LabelsAndEditBoxesPaintTheirBackgroundColour) {
  struct Case {
    bool label;  // a label, or else an edit box
    tk::Colour colour;
    COLORREF painted;
  };
  const Case cases[] = {
      {true, tk::Colour::Rgb(0x0000FF), 0x0000FF},
      {false, tk::Colour::Rgb(0xFF0000), 0xFF0000},
      {true, tk::Colour::Of(tk::SystemColour::Window), GetSysColor(COLOR_WINDOW)},
  };
  std::vector<tk::Window*> made;
  int top = 5;
  for (const Case& c : cases) {
    tk::Rect place{5, top, 80, 21};
    if (c.label) {
      made.push_back(&MakeLabel(place, "12"));
    } else {
      made.push_back(&MakeEdit(place));
      made.back()->SetText("12");
    }
    made.back()->SetColour(c.colour);
    top += 30;
  }
  Start();
  UpdateWindow(Main());
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    HDC dc = GetDC(Of(*made[k]));
    RECT client{};
    GetClientRect(Of(*made[k]), &client);
    EXPECT_EQ(GetPixel(dc, client.right - 3, client.bottom - 3), cases[k].painted);
    ReleaseDC(Of(*made[k]), dc);
  }
}

// Placed in one step, every kind lands where a move and then a resize put
// it, and a fitted label keeps the size it is given.
TEST_F(ControlsTest, PlaceAndSizeInOneStepMatchAMoveThenAResize) {
  struct Case {
    const char* kind;
    tk::Rect box;
  };
  const Case cases[] = {
      {"label", {5, 5, 80, 14}},    {"edit", {5, 25, 120, 21}}, {"list", {5, 50, 120, 21}},
      {"button", {5, 75, 65, 20}}, {"panel", {230, 5, 5, 105}},
  };
  const auto make = [&](const std::string& kind) -> tk::Window& {
    if (kind == "label") return MakeLabel({0, 0, 0, 0}, "Перевести число");
    if (kind == "edit") return MakeEdit({0, 0, 0, 0});
    if (kind == "list") return MakeList({0, 0, 0, 0});
    if (kind == "button") return MakeButton({0, 0, 0, 0});
    return MakePanel({0, 0, 0, 0});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    tk::Window& stepwise = make(c.kind);
    stepwise.SetPosition(c.box.left, c.box.top);
    stepwise.SetSize(c.box.width, c.box.height);
    tk::Window& atOnce = make(c.kind);
    if (auto* label = dynamic_cast<tk::Label*>(&atOnce)) label->FitToText();
    atOnce.SetBounds(c.box);
    atOnce.SetText(Utf8ToCp1251("в систему"));
    const tk::Rect bounds = atOnce.Bounds();
    EXPECT_EQ(bounds.left, c.box.left);
    EXPECT_EQ(bounds.top, c.box.top);
    EXPECT_EQ(bounds.width, c.box.width);
    EXPECT_EQ(bounds.height, c.box.height);
    RECT expected = WindowRect(Of(stepwise)), got = WindowRect(Of(atOnce));
    EXPECT_TRUE(EqualRect(&expected, &got));
  }
}

// The calculator's result rule: a label made before the box whose lowest
// pixels it overlaps.
TEST_F(ControlsTest, ABoxUnderALabelMadeBeforeItStaysWholeAndTakesClicks) {
  tk::Button& focused = MakeButton({35, 85, 65, 20}, "Результат");
  tk::Label& rule = MakeLabel({260, 75, 80, 14}, "________");
  rule.SetColour(tk::Colour::Rgb(0x0000FF));
  tk::EditBox& box = MakeEdit({260, 60, 90, 20});
  Start();
  RedrawWindow(Of(rule), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC dc = GetDC(Main());
  for (int y = 75; y < 80; ++y) {
    SCOPED_TRACE(y);
    EXPECT_NE(GetPixel(dc, 300, y), RGB(255, 0, 0));
  }
  EXPECT_EQ(GetPixel(dc, 300, 81), RGB(255, 0, 0));
  ReleaseDC(Main(), dc);

  ASSERT_EQ(GetFocus(), Of(focused));
  // The lowest row inside the box's sunken edge.
  POINT overlap{300, 77};
  ClientToScreen(Main(), &overlap);
  ClickAt(overlap);
  EXPECT_EQ(GetFocus(), Of(box));
  PressKey('7');
  EXPECT_EQ(box.Text(), "7");
}

// The child windows of the main window, from the top of the order down.
std::vector<HWND> ChildrenInOrder(HWND main) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// A control whose window is made only as the main window is shown stands
// where one made on a window on the screen and then set stands, with the
// same text, font, style and state.
TEST_F(ControlsTest, SettingsGivenBeforeTheWindowIsMadeHoldWhenItIsShown) {
  struct Case {
    const char* kind;
    tk::Rect box;
    const char* text;
    bool enabled;
    bool visible;
  };
  const Case cases[] = {
      {"label", {5, 5, 80, 14}, "в систему", true, true},
      {"edit", {5, 25, 120, 21}, "", true, true},
      {"list", {5, 50, 120, 21}, "", true, true},
      {"list", {130, 50, 120, 21}, "", false, true},
      {"button", {5, 75, 65, 20}, "Результат", false, true},
      {"button", {75, 75, 65, 20}, "+", true, false},
      {"panel", {230, 5, 5, 105}, "", true, true},
      {"edit", {130, 25, 120, 21}, "", true, false},
  };
  const auto make = [&](const Case& c) {
    const std::string kind = c.kind;
    std::unique_ptr<tk::Window> made;
    if (kind == "label") made = toolkit.CreateLabel(*window);
    if (kind == "edit") made = toolkit.CreateEditBox(*window, {});
    if (kind == "list") made = toolkit.CreateList(*window, {});
    if (kind == "button") made = toolkit.CreateButton(*window);
    if (kind == "panel") made = toolkit.CreatePanel(*window);
    tk::Window& control = *made;
    controls.push_back(std::move(made));
    control.SetBounds(c.box);
    control.SetColour(tk::Colour::Of(tk::SystemColour::Window));
    control.SetFont(ControlFont());
    control.SetText(Utf8ToCp1251(c.text));
    if (auto* edit = dynamic_cast<tk::EditBox*>(&control)) edit->SetEdge3D(false);
    control.SetEnabled(c.enabled);
    control.SetVisible(c.visible);
  };
  for (const Case& c : cases) make(c);
  // Not one window is made until the window is shown, whatever was set.
  EXPECT_EQ(ChildrenInOrder(Main()).size(), 0u);
  for (const auto& control : controls) EXPECT_EQ(control->Handle(), 0);
  Start();
  EXPECT_EQ(ChildrenInOrder(Main()).size(), std::size(cases));
  for (const Case& c : cases) make(c);
  EXPECT_EQ(ChildrenInOrder(Main()).size(), 2 * std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(testing::Message() << cases[k].kind << " " << k);
    HWND got = Of(*controls[k]), expected = Of(*controls[k + std::size(cases)]);
    RECT expectedRect = WindowRect(expected), gotRect = WindowRect(got);
    EXPECT_TRUE(EqualRect(&expectedRect, &gotRect));
    EXPECT_EQ(WindowText(got), WindowText(expected));
    EXPECT_EQ(tk::win32::WindowFont(got), tk::win32::WindowFont(expected));
    EXPECT_EQ(IsWindowEnabled(got), IsWindowEnabled(expected));
    EXPECT_EQ(IsWindowVisible(got), IsWindowVisible(expected));
    EXPECT_EQ(GetWindowLongPtrW(got, GWL_STYLE), GetWindowLongPtrW(expected, GWL_STYLE));
    EXPECT_EQ(GetWindowLongPtrW(got, GWL_EXSTYLE), GetWindowLongPtrW(expected, GWL_EXSTYLE));
  }
}

// What a list reads as: its text, its items and its selection.
std::string Reading(const tk::List& list) {
  std::string reading = "text \"" + list.Text() + "\", selected " +
                        std::to_string(list.Selected()) + ", items";
  for (int k = 0; k < list.ItemCount(); ++k) reading += " \"" + list.Item(k) + '"';
  return reading;
}

// What the window of a list holds, as its reading and the limits it keeps.
std::string WindowReading(const tk::List& list, HWND window) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(window, &info);
  const LRESULT limit = info.hwndItem != window && info.hwndItem
                            ? SendMessageW(info.hwndItem, EM_GETLIMITTEXT, 0, 0)
                            : 0;
  return Reading(list) + ", limit " + std::to_string(limit) + ", drop-down width " +
         std::to_string(SendMessageW(window, CB_GETDROPPEDWIDTH, 0, 0));
}

// A list holds what is set on it before its window is made as the window
// keeps it: each step, on a list made before the show and on one made on
// the window on the screen, reads the same (a sorted list's order, the
// selection moving with an item put before it, the text of an editable one
// following its selection); and the window made at the show holds what the
// other's does.
TEST_F(ControlsTest, AListHoldsWhatIsSetBeforeItsWindowAsTheWindowKeepsIt) {
  const struct {
    const char* what;
    tk::ListOptions options;
  } cases[] = {{"a drop-down list", {false, false}},
               {"an editable list", {true, false}},
               {"a sorted list", {false, true}},
               {"a sorted editable list", {true, true}}};
  const struct {
    const char* what;
    std::function<void(tk::List&)> step;
  } steps[] = {
      {"add b", [](tk::List& l) { l.AddItem("b"); }},
      {"add a", [](tk::List& l) { l.AddItem("a"); }},
      {"add B", [](tk::List& l) { l.AddItem("B"); }},
      {"select 1", [](tk::List& l) { l.Select(1); }},
      {"add 0", [](tk::List& l) { l.AddItem("0"); }},
      {"add c", [](tk::List& l) { l.AddItem(Utf8ToCp1251("ёж")); }},
      {"set a text", [](tk::List& l) { l.SetText("zz"); }},
      {"select past the end", [](tk::List& l) { l.Select(9); }},
      {"select 2", [](tk::List& l) { l.Select(2); }},
      {"limit and width", [](tk::List& l) {
         l.SetTextLimit(3);
         l.SetDropDownWidth(200);
       }},
      {"set a text again", [](tk::List& l) { l.SetText("y"); }},
  };
  const auto make = [&](const tk::ListOptions& options, int top) -> tk::List& {
    auto made = toolkit.CreateList(*window, options);
    tk::List& list = *made;
    controls.push_back(std::move(made));
    list.SetBounds({5, top, 120, 21});
    list.SetFont(ControlFont());
    return list;
  };
  std::vector<std::vector<std::string>> heldReadings;
  std::vector<tk::List*> held;
  int top = 5;
  for (const auto& c : cases) {
    tk::List& list = make(c.options, top += 25);
    held.push_back(&list);
    heldReadings.emplace_back();
    for (const auto& step : steps) {
      step.step(list);
      heldReadings.back().push_back(Reading(list));
    }
    // Emptied, the lists hold nothing more, as a made one does.
    tk::List& emptied = make(c.options, top += 25);
    for (const auto& step : steps) step.step(emptied);
    emptied.ClearItems();
    EXPECT_EQ(Reading(emptied), "text \"\", selected -1, items");
  }
  Start();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].what);
    tk::List& shown = make(cases[k].options, top += 25);
    for (std::size_t n = 0; n < std::size(steps); ++n) {
      SCOPED_TRACE(steps[n].what);
      steps[n].step(shown);
      EXPECT_EQ(heldReadings[k][n], Reading(shown));
    }
    EXPECT_EQ(WindowReading(*held[k], Of(*held[k])), WindowReading(shown, Of(shown)));
  }
}

// An edit box holds the text set before its window is made as the window
// keeps it (in its letter case, up to a zero), and tells of each change:
// each text, on a box made before the show and on one made on the window
// on the screen, reads the same with the same changes told; and the window
// made at the show holds the text and the limit that the other's does.
TEST_F(ControlsTest, AnEditBoxHoldsWhatIsSetBeforeItsWindowAsTheWindowKeepsIt) {
  const struct {
    const char* what;
    tk::EditOptions options;
  } cases[] = {{"a box", {}},
               {"a box in capitals", {false, false, tk::LetterCase::Upper}},
               {"a box in small letters", {false, false, tk::LetterCase::Lower}}};
  const std::string texts[] = {Utf8ToCp1251("Ёж abc"), "a\r\nb\tc", std::string("x\0y", 3), "",
                               "abcdef"};
  struct Made {
    tk::EditBox* box;
    std::vector<std::string> seen;  // the text at each change told of
  };
  std::vector<std::unique_ptr<Made>> made;
  int top = 5;
  const auto make = [&](const tk::EditOptions& options) -> Made& {
    auto box = toolkit.CreateEditBox(*window, options);
    made.push_back(std::make_unique<Made>(Made{box.get(), {}}));
    Made& record = *made.back();
    box->SetBounds({5, top += 25, 120, 21});
    box->SetFont(ControlFont());
    box->SetOnChange([&record] { record.seen.push_back(record.box->Text()); });
    box->SetTextLimit(4);
    controls.push_back(std::move(box));
    return record;
  };
  std::vector<std::vector<std::string>> heldTexts;
  for (const auto& c : cases) {
    Made& box = make(c.options);
    heldTexts.emplace_back();
    for (const std::string& text : texts) {
      box.box->SetText(text);
      heldTexts.back().push_back(box.box->Text());
    }
  }
  Start();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].what);
    Made& shown = make(cases[k].options);
    for (std::size_t n = 0; n < std::size(texts); ++n) {
      shown.box->SetText(texts[n]);
      EXPECT_EQ(heldTexts[k][n], shown.box->Text()) << "text " << n;
    }
    const Made& held = *made[k];
    EXPECT_EQ(held.seen, shown.seen);
    EXPECT_EQ(WindowText(Of(*held.box)), WindowText(Of(*shown.box)));
    EXPECT_EQ(SendMessageW(Of(*held.box), EM_GETLIMITTEXT, 0, 0),
              SendMessageW(Of(*shown.box), EM_GETLIMITTEXT, 0, 0));
  }
}

// However late each window is made, the windows stand in the order of their
// controls: each above the ones made before it, and the labels beneath all
// the others.
TEST_F(ControlsTest, WindowsMadeLateStandInTheOrderOfTheirControls) {
  tk::Window& button1 = MakeButton({5, 5, 65, 20}, "1");
  tk::Window& label1 = MakeLabel({5, 30, 65, 14}, "a");
  tk::Window& edit = MakeEdit({5, 50, 65, 21});
  // These come with the show, the rest as they are made on the window on
  // the screen.
  Start();
  tk::Window& label2 = MakeLabel({80, 30, 65, 14}, "b");
  tk::Window& button2 = MakeButton({80, 5, 65, 20}, "2");
  tk::Window& list = MakeList({80, 50, 65, 21});
  tk::Window& label3 = MakeLabel({160, 30, 65, 14}, "c");
  const std::vector<HWND> expected = {Of(list),   Of(button2), Of(edit),  Of(button1),
                                      Of(label1), Of(label2),  Of(label3)};
  EXPECT_EQ(ChildrenInOrder(Main()), expected);
}

// A label that names a control stands just above it, whether the two
// windows come with the show or the label's comes later, also when it is
// named on a window on the screen; the other windows keep their order.
TEST_F(ControlsTest, ALabelThatNamesAControlStandsJustAboveIt) {
  tk::Window& button1 = MakeButton({5, 5, 65, 20}, "1");
  tk::Label& label1 = MakeLabel({5, 30, 65, 14}, "a");
  tk::Window& edit = MakeEdit({80, 30, 65, 21});
  tk::Label& label2 = MakeLabel({5, 55, 65, 14}, "b");
  tk::Window& list = MakeList({80, 55, 65, 21});
  label1.SetNamedControl(edit);
  Start();
  tk::Label& label3 = MakeLabel({5, 80, 65, 14}, "c");
  tk::Window& button2 = MakeButton({80, 80, 65, 20}, "2");
  label3.SetNamedControl(list);
  EXPECT_EQ(ChildrenInOrder(Main()),
            (std::vector<HWND>{Of(button2), Of(label3), Of(list), Of(label1), Of(edit),
                               Of(button1), Of(label2)}));

  label2.SetNamedControl(button1);
  EXPECT_EQ(ChildrenInOrder(Main()),
            (std::vector<HWND>{Of(button2), Of(label3), Of(list), Of(label1), Of(edit),
                               Of(label2), Of(button1)}));
}

// On a window already on the screen a control shows as soon as it is set,
// without anything asking for its window; so it does on a window that is
// put on the screen past the toolkit.
TEST_F(ControlsTest, ControlsShowOnAWindowOnTheScreenWithoutBeingAskedFor) {
  MakeButton({5, 5, 65, 20}, "1");
  ShowWindow(Main(), SW_SHOWNORMAL);
  EXPECT_EQ(ChildrenInOrder(Main()).size(), 1u);
  MakeLabel({5, 30, 65, 14}, "a");
  const std::vector<HWND> children = ChildrenInOrder(Main());
  ASSERT_EQ(children.size(), 2u);
  EXPECT_TRUE(IsWindowVisible(children[1]));
  EXPECT_EQ(WindowText(children[1]), L"a");
}

TEST_F(ControlsTest, SeparatorPanelPaintsARaisedLine) {
  tk::Panel& panel = MakePanel({230, 5, 5, 105});
  panel.SetLook({tk::Bevel::None, tk::Bevel::Raised, 1, 1});
  Start();
  UpdateWindow(Main());
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
  ASSERT_NE(light, face);
  ASSERT_NE(dark, face);
  const int rows[] = {0, 1, 2, 50, 102, 103, 104};
  // Columns x = 0 to 4, for the rows above.
  const COLORREF expected[][5] = {
      {face, face, face, face, face},  {face, light, light, dark, face},
      {face, light, face, dark, face}, {face, light, face, dark, face},
      {face, light, face, dark, face}, {face, dark, dark, dark, face},
      {face, face, face, face, face},
  };
  HDC dc = GetDC(Of(panel));
  for (int r = 0; r < 7; ++r) {
    for (int x = 0; x < 5; ++x) {
      SCOPED_TRACE(testing::Message() << "x=" << x << " y=" << rows[r]);
      EXPECT_EQ(GetPixel(dc, x, rows[r]), expected[r][x]);
    }
  }
  ReleaseDC(Of(panel), dc);
}

}  // namespace
}  // namespace win32_test
