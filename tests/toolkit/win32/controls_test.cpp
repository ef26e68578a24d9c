#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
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
// where one made at once and then set stands, with the same text, font,
// style and state.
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
  const auto make = [&](const Case& c, bool windowFirst) -> HWND {
    const std::string kind = c.kind;
    std::unique_ptr<tk::Window> made;
    if (kind == "label") made = toolkit.CreateLabel(*window);
    if (kind == "edit") made = toolkit.CreateEditBox(*window, {});
    if (kind == "list") made = toolkit.CreateList(*window, {});
    if (kind == "button") made = toolkit.CreateButton(*window);
    if (kind == "panel") made = toolkit.CreatePanel(*window);
    tk::Window& control = *made;
    controls.push_back(std::move(made));
    HWND early = windowFirst ? Of(control) : nullptr;
    control.SetBounds(c.box);
    control.SetColour(tk::Colour::Of(tk::SystemColour::Window));
    control.SetFont(ControlFont());
    control.SetText(Utf8ToCp1251(c.text));
    if (auto* edit = dynamic_cast<tk::EditBox*>(&control)) edit->SetEdge3D(false);
    control.SetEnabled(c.enabled);
    control.SetVisible(c.visible);
    return early;
  };
  for (const Case& c : cases) make(c, false);
  std::vector<HWND> atOnce;
  for (const Case& c : cases) atOnce.push_back(make(c, true));
  // Not one window of the first set is made until the window is shown.
  EXPECT_EQ(ChildrenInOrder(Main()).size(), std::size(cases));
  Start();
  EXPECT_EQ(ChildrenInOrder(Main()).size(), 2 * std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(testing::Message() << cases[k].kind << " " << k);
    HWND expected = atOnce[k], got = Of(*controls[k]);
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

// However late each window is made, the windows stand in the order of their
// controls: each above the ones made before it, and the labels beneath all
// the others.
TEST_F(ControlsTest, WindowsMadeLateStandInTheOrderOfTheirControls) {
  tk::Window& button1 = MakeButton({5, 5, 65, 20}, "1");
  tk::Window& label1 = MakeLabel({5, 30, 65, 14}, "a");
  tk::Window& edit = MakeEdit({5, 50, 65, 21});
  tk::Window& label2 = MakeLabel({80, 30, 65, 14}, "b");
  tk::Window& button2 = MakeButton({80, 5, 65, 20}, "2");
  tk::Window& list = MakeList({80, 50, 65, 21});
  tk::Window& label3 = MakeLabel({160, 30, 65, 14}, "c");
  // Some windows are needed before the others: the rest come with the show.
  for (tk::Window* first : {&label2, &list, &button1}) static_cast<void>(Of(*first));
  Start();
  const std::vector<HWND> expected = {Of(list),   Of(button2), Of(edit),  Of(button1),
                                      Of(label1), Of(label2),  Of(label3)};
  EXPECT_EQ(ChildrenInOrder(Main()), expected);
}

// A label that names a control stands just above it, whichever of the two
// windows is made first, also when it is named on a window on the screen;
// the other windows keep their order.
TEST_F(ControlsTest, ALabelThatNamesAControlStandsJustAboveIt) {
  tk::Window& button1 = MakeButton({5, 5, 65, 20}, "1");
  tk::Label& label1 = MakeLabel({5, 30, 65, 14}, "a");
  tk::Window& edit = MakeEdit({80, 30, 65, 21});
  tk::Label& label2 = MakeLabel({5, 55, 65, 14}, "b");
  tk::Window& list = MakeList({80, 55, 65, 21});
  tk::Label& label3 = MakeLabel({5, 80, 65, 14}, "c");
  tk::Window& button2 = MakeButton({80, 80, 65, 20}, "2");
  // The box's window is made before its label's, the third label's before
  // its list's.
  static_cast<void>(Of(edit));
  static_cast<void>(Of(label3));
  label1.SetNamedControl(edit);
  label3.SetNamedControl(list);
  Start();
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
