#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/handles.h"

namespace win32_test {
namespace {

// A colour scheme: the system colours it gives, by index. Every colour
// differs from every other and from the standard scheme's.
using Scheme = std::map<int, COLORREF>;

const Scheme kYellowOnNavy = {
    {COLOR_WINDOW, RGB(0, 0, 96)},        {COLOR_WINDOWTEXT, RGB(255, 255, 0)},
    {COLOR_BTNFACE, RGB(48, 0, 0)},       {COLOR_BTNTEXT, RGB(0, 255, 255)},
    {COLOR_BTNHIGHLIGHT, RGB(0, 255, 0)}, {COLOR_BTNSHADOW, RGB(255, 0, 255)},
    {COLOR_HIGHLIGHT, RGB(128, 0, 128)},
};
const Scheme kBlueOnIvory = {
    {COLOR_WINDOW, RGB(255, 255, 224)},     {COLOR_WINDOWTEXT, RGB(0, 0, 160)},
    {COLOR_BTNFACE, RGB(224, 224, 255)},    {COLOR_BTNTEXT, RGB(96, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(250, 250, 250)}, {COLOR_BTNSHADOW, RGB(0, 96, 96)},
    {COLOR_HIGHLIGHT, RGB(0, 128, 0)},
};

// How often each colour shows in a part of a window's client area.
std::map<COLORREF, int> ColoursIn(HWND window, const RECT& part) {
  std::map<COLORREF, int> seen;
  HDC dc = GetDC(window);
  for (int y = part.top; y < part.bottom; ++y) {
    for (int x = part.left; x < part.right; ++x) ++seen[GetPixel(dc, x, y)];
  }
  ReleaseDC(window, dc);
  return seen;
}

std::map<COLORREF, int> ColoursIn(HWND window) {
  return ColoursIn(window, tk::win32::ClientRect(window));
}

// The field of a closed list, where its selected item shows: inside its
// sunken edge and left of its button.
RECT FieldOf(HWND list) {
  const RECT client = tk::win32::ClientRect(list);
  return {3, 3, client.right - GetSystemMetrics(SM_CXVSCROLL) - 3, client.bottom - 3};
}

// The colours seen, for a failure's message.
std::string Described(const std::map<COLORREF, int>& colours) {
  std::string text;
  for (const auto& [colour, count] : colours) {
    char one[32];
    snprintf(one, sizeof one, " %06lX x%d", static_cast<unsigned long>(colour), count);
    text += one;
  }
  return text;
}

COLORREF PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

// The program's window with the system colours read from a scheme of the
// test's, where one is given.
class ColourSchemeTest : public ProgramWindow {
 protected:
  // The toolkit reads the scheme's colours from now on; any colour it does
  // not give is the system's.
  void UseScheme(const Scheme& scheme) {
    inUse = scheme;
    toolkit.Gdi().SetSystemColourSource([](int index) -> COLORREF {
      const auto found = inUse.find(index);
      return found != inUse.end() ? found->second : GetSysColor(index);
    });
  }
  // The scheme changes as the system tells a window of it, and every window
  // is painted anew.
  void SwitchTo(const Scheme& scheme, UINT message = WM_SYSCOLORCHANGE, WPARAM wParam = 0) {
    UseScheme(scheme);
    SendMessageW(Main(), message, wParam, 0);
    RedrawWindow(Main(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  static inline Scheme inUse;
};

// What a control asks its window for as it paints itself, with a device
// context of the test's: the text and background colour set in it and the
// brush given.
struct PaintColours {
  COLORREF text;
  COLORREF background;
  COLORREF brush;
};
PaintColours AskedColours(HWND main, UINT message, HWND control) {
  HDC dc = CreateCompatibleDC(nullptr);
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(main, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  LOGBRUSH look{};
  GetObjectW(brush, sizeof look, &look);
  const PaintColours colours{GetTextColor(dc), GetBkColor(dc), look.lbColor};
  DeleteDC(dc);
  return colours;
}

// Black, as the program writes every text, is the system's text colour for
// the background it stands on; every other colour stays as written.
TEST_F(ColourSchemeTest, BlackTextTakesTheSystemsTextColourOfItsBackground) {
  UseScheme(kYellowOnNavy);
  enum Kind { kLabel, kEdit, kList };
  struct Case {
    const char* what;
    Kind kind;
    tk::Colour background;
    tk::Colour font;
    COLORREF text;
  };
  const COLORREF windowText = kYellowOnNavy.at(COLOR_WINDOWTEXT);
  const COLORREF buttonText = kYellowOnNavy.at(COLOR_BTNTEXT);
  const tk::Colour window = tk::Colour::Of(tk::SystemColour::Window);
  const tk::Colour face = tk::Colour::Of(tk::SystemColour::ButtonFace);
  const tk::Colour black = tk::Colour::Rgb(0);
  const Case cases[] = {
      {"black in a box", kEdit, window, black, windowText},
      {"black in a list", kList, window, black, windowText},
      {"black on the face", kLabel, face, black, buttonText},
      {"black on a label of the window colour", kLabel, window, black, windowText},
      {"black on a written colour", kLabel, tk::Colour::Rgb(RGB(255, 255, 192)), black,
       RGB(0, 0, 0)},
      {"red in a box", kEdit, window, tk::Colour::Rgb(RGB(255, 0, 0)), RGB(255, 0, 0)},
      {"a system colour on the face", kLabel, face, window, kYellowOnNavy.at(COLOR_WINDOW)},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const tk::Rect place{5, 5, 80, 21};
    tk::Window& control = c.kind == kLabel ? static_cast<tk::Window&>(MakeLabel(place, "a"))
                          : c.kind == kEdit ? static_cast<tk::Window&>(MakeEdit(place))
                                            : static_cast<tk::Window&>(MakeList(place));
    control.SetColour(c.background);
    tk::TFontRec font = ControlFont();
    font.colour = c.font;
    control.SetFont(font);
    const UINT message = c.kind == kLabel  ? WM_CTLCOLORSTATIC
                         : c.kind == kEdit ? WM_CTLCOLOREDIT
                                           : WM_CTLCOLORLISTBOX;
    const PaintColours asked = AskedColours(Main(), message, Of(control));
    const COLORREF background =
        !c.background.system ? static_cast<COLORREF>(c.background.rgb)
        : *c.background.system == tk::SystemColour::Window ? kYellowOnNavy.at(COLOR_WINDOW)
                                                            : kYellowOnNavy.at(COLOR_BTNFACE);
    EXPECT_EQ(asked.text, c.text);
    EXPECT_EQ(asked.background, background);
    EXPECT_EQ(asked.brush, background);
  }
}

// The window, a label, a box, a list and a separator, each painted as the
// program paints them; the focus rests on a button, which the system paints.
class SchemeWindow : public ColourSchemeTest {
 protected:
  void SetUp() override {
    ColourSchemeTest::SetUp();
    MakeButton({5, 5, 65, 20}, "Результат");
    tk::Label& named = MakeLabel({5, 35, 80, 14}, "из системы");
    tk::EditBox& edit = MakeEdit({5, 55, 120, 20});
    edit.SetText("FF");
    tk::List& made = MakeList({5, 85, 120, 21});
    for (const char* item : {"2", "36"}) made.AddItem(item);
    made.Select(1);
    tk::Panel& panel = MakePanel({230, 5, 5, 105});
    panel.SetLook({tk::Bevel::None, tk::Bevel::Raised, 1, 1});
    Start();
    label = Of(named);
    box = Of(edit);
    list = Of(made);
    separator = Of(panel);
  }

  // Fails the test unless every part shows in the scheme's colours.
  void ExpectPaintedIn(const Scheme& scheme) {
    const COLORREF face = scheme.at(COLOR_BTNFACE);
    const COLORREF window = scheme.at(COLOR_WINDOW);
    EXPECT_EQ(PixelAt(Main(), 300, 120), face) << "the window's own background";
    // Each shows its text, and nothing else, on its background.
    const struct {
      const char* what;
      std::map<COLORREF, int> seen;
      COLORREF text;
      COLORREF background;
    } texts[] = {
        {"the label", ColoursIn(label), scheme.at(COLOR_BTNTEXT), face},
        {"the box", ColoursIn(box), scheme.at(COLOR_WINDOWTEXT), window},
        {"the list's field", ColoursIn(list, FieldOf(list)), scheme.at(COLOR_WINDOWTEXT), window},
    };
    for (const auto& text : texts) {
      const bool textOnBackground =
          text.seen.size() == 2 && text.seen.count(text.text) && text.seen.count(text.background);
      EXPECT_TRUE(textOnBackground) << text.what << " shows" << Described(text.seen);
    }
    // A raised line in a margin of the face.
    EXPECT_EQ(PixelAt(separator, 0, 50), face);
    EXPECT_EQ(PixelAt(separator, 1, 50), scheme.at(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(separator, 2, 50), face);
    EXPECT_EQ(PixelAt(separator, 3, 50), scheme.at(COLOR_BTNSHADOW));
  }

  HWND label = nullptr;
  HWND box = nullptr;
  HWND list = nullptr;
  HWND separator = nullptr;
};

// The system tells a window of a new scheme with WM_SYSCOLORCHANGE, and of
// high contrast switched on or off with a change of that setting.
TEST_F(SchemeWindow, EveryControlIsPaintedAnewWhenTheSystemColoursChange) {
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
    const Scheme& scheme;
  } changes[] = {
      {"system colours", WM_SYSCOLORCHANGE, 0, kYellowOnNavy},
      {"high contrast", WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, kBlueOnIvory},
      {"system colours again", WM_SYSCOLORCHANGE, 0, kYellowOnNavy},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    SwitchTo(change.scheme, change.message, change.wParam);
    ExpectPaintedIn(change.scheme);
  }
}

// The scheme with every colour a shade apart, one shade for each round.
Scheme Shaded(const Scheme& scheme, int round) {
  Scheme shaded;
  for (const auto& [index, colour] : scheme) shaded[index] = colour ^ RGB(round, round, round);
  return shaded;
}

// Each change brings colours not seen before.
TEST_F(SchemeWindow, AHundredChangesOfTheSchemeLeaveNoGdiObjectBehind) {
  // A round first, so that whatever the system makes once is made.
  SwitchTo(Shaded(kYellowOnNavy, 1));
  const int objects = GdiObjects();
  const std::size_t brushes = toolkit.Gdi().BrushCount();
  for (int round = 2; round <= 101; ++round) SwitchTo(Shaded(kYellowOnNavy, round));
  ExpectPaintedIn(Shaded(kYellowOnNavy, 101));
  EXPECT_EQ(GdiObjects(), objects);
  EXPECT_EQ(toolkit.Gdi().BrushCount(), brushes);
}

}  // namespace
}  // namespace win32_test
