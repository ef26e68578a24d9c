// The main window as a whole: where it sits, its style, what the caption bar
// and the keyboard do with it, how every way of closing ends the program, and
// the "/ih" command line.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

constexpr layout::Box kOuter = layout::kMainWindow.box;
constexpr RECT kOuterRect{kOuter.left, kOuter.top, kOuter.left + kOuter.width, kOuter.top + kOuter.height};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r) {
  char text[64];
  snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

using MainWindow = OlteroTest;

TEST_F(MainWindow, SitsAtItsPlaceWithItsOuterSize) {
  RECT rect{};
  GetWindowRect(app().Window(), &rect);
  EXPECT_TRUE(SameRect(rect, kOuterRect)) << Describe(rect);
  EXPECT_FALSE(IsIconic(app().Window()));
  EXPECT_FALSE(IsZoomed(app().Window()));
}

TEST_F(MainWindow, HasACaptionAMinimiseBoxAndNoMaximiseBoxOrSizingFrame) {
  const LONG style = GetWindowLongW(app().Window(), GWL_STYLE);
  EXPECT_EQ(static_cast<DWORD>(style),
            static_cast<DWORD>(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                               WS_MINIMIZEBOX))
      << std::hex << style;
  // WS_EX_WINDOWEDGE is not looked at: Windows sets it on every window with a
  // caption bar, whatever the program writes.
  const LONG exStyle = GetWindowLongW(app().Window(), GWL_EXSTYLE);
  EXPECT_EQ(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW), 0) << std::hex << exStyle;
}

TEST_F(MainWindow, KeepsItsPlaceAndSizeWhateverTheMouseDoes) {
  const HWND window = app().Window();
  const Input& input = app().input();
  const struct {
    const char* what;
    LRESULT part;  // the part of the caption bar acted on; HTNOWHERE for none
    void (*act)(const Input&, HWND, POINT);
  } attempts[] = {
      {"double-click on the caption bar", HTCAPTION,
       [](const Input& in, HWND, POINT at) { in.DoubleClick(at); }},
      {"click on the maximise button", HTMAXBUTTON, [](const Input& in, HWND, POINT at) { in.Click(at); }},
      {"drag of the lower right corner", HTNOWHERE,
       [](const Input& in, HWND w, POINT) {
         RECT r{};
         GetWindowRect(w, &r);
         in.Drag({r.right - 1, r.bottom - 1}, {r.right + 60, r.bottom + 40});
       }},
  };
  int round = 0;
  for (const auto& attempt : attempts) {
    SCOPED_TRACE(attempt.what);
    POINT at{};
    if (attempt.part != HTNOWHERE) {
      const auto part = CaptionPart(window, attempt.part);
      if (!part) {
        std::cout << "[ NOTE     ] no " << attempt.what << ": the caption bar has no such part\n";
        continue;
      }
      at = *part;
    }
    attempt.act(input, window, at);
    // Input is handled in order: once the typing after it has arrived, the
    // attempt has been handled too.
    app().Enter(layout::kNumberBox, std::to_wstring(++round));
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_TRUE(SameRect(rect, kOuterRect)) << Describe(rect);
    EXPECT_FALSE(IsZoomed(window));
  }
}

TEST_F(MainWindow, MinimisesWithItsMinimiseBoxAndComesBack) {
  const HWND window = app().Window();
  const auto minimise = CaptionPart(window, HTMINBUTTON);
  ASSERT_TRUE(minimise) << "the caption bar has no minimise button";
  app().input().Click(*minimise);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) || !IsWindowVisible(window); }))
      << "the window is still shown normally";

  // Back as a user brings it back: a double-click on the minimised window.
  HWND minimised = nullptr;
  for (HWND w : app().process().Windows())
    if (IsIconic(w)) minimised = w;
  ASSERT_NE(minimised, nullptr) << "no minimised window of the program on the desktop";
  RECT icon{};
  GetWindowRect(minimised, &icon);
  app().input().DoubleClick({(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
  ASSERT_TRUE(WaitUntil([&] { return !IsIconic(window) && IsWindowVisible(window); }))
      << "the window did not come back";
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_TRUE(SameRect(rect, kOuterRect)) << Describe(rect);
  // and takes input again.
  app().Enter(layout::kNumberBox, L"FF");
}

// Every way of closing the main window ends the program with exit code 0.
TEST(Closing, EveryWayEndsTheProgramWithExitCode0) {
  for (const CloseWay& way : kCloseWays) {
    SCOPED_TRACE(way.way);
    Oltero app;
    ASSERT_TRUE(way.close(app)) << "this way is not there";
    const auto code = app.process().WaitForExit();
    std::cout << "[ CLOSED   ] " << way.way << ": " << Outcome(code) << "\n";
    EXPECT_EQ(code, std::optional<DWORD>(0));
  }
}

// Alt+F4 is the window's, whichever control has the focus; a drop-down list
// of wine's own swallows every Alt key but Alt+Up and Alt+Down.
TEST(Closing, AltF4EndsTheProgramAlsoWhileABaseListHasTheFocus) {
  Oltero app;
  app.Pick(layout::kSourceBaseList, 3);
  ASSERT_EQ(app.input().Focus(), app.At(layout::kSourceBaseList));
  app.input().Key(VK_F4, {VK_MENU});
  const auto code = app.process().WaitForExit();
  std::cout << "[ CLOSED   ] Alt+F4 on a base list: " << Outcome(code) << "\n";
  EXPECT_EQ(code, std::optional<DWORD>(0));
}

// Only a first parameter that is "/ih" (outer quotes stripped) shows the
// info box instead of the window.
TEST(CommandLine, OnlyAFirstParameterIhShowsTheInfoBox) {
  const struct {
    const wchar_t* arguments;
    bool infoBox;
  } cases[] = {
      {L"/ih", true},       {L"\"/ih\"", true},  {L"/ih x", true}, {L"\"\" /ih", true},
      {L"/IH", false},      {L"", false},        {L"x /ih", false}, {L"/ih\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.arguments)));
    Process program(TheConfig().oltero, c.arguments);
    const HWND first = program.WaitForWindow([](HWND w) { return IsMessageBox(w) || IsMainWindow(w); });
    ASSERT_NE(first, nullptr) << "neither a box nor the window appeared";
    Input input(first);
    if (c.infoBox) {
      ASSERT_TRUE(IsMessageBox(first)) << "the window appeared instead of the box";
      const MessageBoxView box = ReadMessageBox(first);
      ExpectBoxShows(box, nullptr, L"info-box");
      EXPECT_EQ(box.caption, L"HiAsm Info");
      EXPECT_EQ(box.text, L"Сделано в HiAsm.");
      for (HWND w : program.Windows(true)) EXPECT_NE(TextOf(w), FromUtf8(layout::kMainWindow.caption)) << "a window titled Ольтеро exists";
      input.Activate(first);
      input.Key(VK_RETURN);
    } else {
      ASSERT_TRUE(IsMainWindow(first)) << "a box appeared instead of the window";
      input.Activate(first);
      input.Key(VK_F4, {VK_MENU});
    }
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace e2e
