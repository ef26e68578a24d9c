/*
 * Checks the main window from outside, through Win32 calls: its place and style, its tie to a
 * separate application window, and what ends the message loop. Minimising the main window turns
 * the application window into the icon, and restoring that one brings the main window back. A
 * close request to the main window asks the handler, whose answer decides whether the loop ends;
 * closing the application window ends it without asking.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/win32/program_window.h"

namespace win32_test {
namespace {

using MainWindowTest = ProgramWindow;

TEST_F(MainWindowTest, ShownAtItsPlaceWithFixedBorderAndNoMaximizeBox) {
  Start();
  RECT outer = WindowRect(Main());
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 105);
  // The size given to the layout is the outer one, frame and caption included.
  EXPECT_EQ(outer.right - outer.left, 420);
  EXPECT_EQ(outer.bottom - outer.top, 170);
  // The style is compared whole, so a sizing border or a maximize box would fail here.
  EXPECT_EQ(GetWindowLongPtrW(Main(), GWL_STYLE),
            WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                WS_MINIMIZEBOX);
  // Windows keeps WS_EX_WINDOWEDGE on every window with a caption.
  EXPECT_EQ(GetWindowLongPtrW(Main(), GWL_EXSTYLE) &
                (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_LAYERED),
            0);
}

TEST_F(MainWindowTest, ControlAtOriginSitsAtTheClientAreasCorner) {
  tk::Button& button = MakeButton({0, 0, 30, 20}, "О...");
  Start();
  POINT corner{0, 0};
  // WindowRect gives screen coordinates, so the client corner is converted to match; Bounds()
  // below stays relative to the client area.
  ClientToScreen(Main(), &corner);
  RECT rect = WindowRect(Of(button));
  EXPECT_EQ(rect.left, corner.x);
  EXPECT_EQ(rect.top, corner.y);
  tk::Rect bounds = button.Bounds();
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.width, 30);
  EXPECT_EQ(bounds.height, 20);
}

TEST_F(MainWindowTest, ApplicationWindowCarriesCaptionAndIconAndFollowsTheWindow) {
  Start();
  HWND application = Application();
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowVisible(application));
  EXPECT_EQ(WindowText(application), L"Ольтеро");
  EXPECT_EQ(WindowText(Main()), L"Ольтеро");
  // LoadIcon returns the same shared handle for the same resource, so comparing handles is enough,
  // and the icon must not be destroyed here.
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), resource::kIcon);
  ASSERT_NE(icon, nullptr);
  for (HWND carrier : {Main(), application}) {
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(carrier, WM_GETICON, ICON_BIG, 0)), icon);
  }

  // Moving the main window carries the application window along, at the same left, top and width.
  window->SetPosition(60, 40);
  RECT follower = WindowRect(application);
  EXPECT_EQ(follower.left, 60);
  EXPECT_EQ(follower.top, 40);
  EXPECT_EQ(follower.right - follower.left, 420);
}

TEST_F(MainWindowTest, MinimiseTakesTheWholeApplicationToTheTaskbarAndBack) {
  Start();
  SendMessageW(Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PumpMessages();
  EXPECT_TRUE(IsIconic(Application()));
  // The main window is hidden while the application window is the minimised one, which is why the
  // restore below goes to the latter.
  EXPECT_FALSE(IsWindowVisible(Main()));

  SendMessageW(Application(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpMessages();
  EXPECT_FALSE(IsIconic(Application()));
  EXPECT_TRUE(IsWindowVisible(Main()));
  RECT outer = WindowRect(Main());
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 105);
}

struct CloseCase {
  const char* name;
  bool accept;
  // A plain function pointer accepts just lambdas without captures, so the window comes in as an
  // argument.
  void (*request)(HWND main);
};

TEST_F(MainWindowTest, CloseRequestsAskTheHandlerAndEndTheLoopWithoutDestroying) {
  const CloseCase cases[] = {
      {"close message, accepted", true, [](HWND main) { SendMessageW(main, WM_CLOSE, 0, 0); }},
      {"close message, refused", false, [](HWND main) { SendMessageW(main, WM_CLOSE, 0, 0); }},
      {"system menu Close", true,
       [](HWND main) { SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4", true, [](HWND) { PressKey(VK_F4, {VK_MENU}); }},
      {"Alt+F4 on a list", true,
       [](HWND main) {
         // The list is the control made for this test. F4 alone drops a combo box down, so this
         // case shows that Alt+F4 still reaches the window from there.
         SetFocus(GetWindow(main, GW_CHILD));
         PressKey(VK_F4, {VK_MENU});
       }},
  };
  MakeList({105, 35, 120, 21});
  Start();
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    window->SetOnClose([&] {
      ++asked;
      return c.accept;
    });
    c.request(Main());
    EXPECT_EQ(asked, 1);
    // The quit is also taken out of the queue, so the accepted first case leaves nothing behind
    // for the refused second one.
    EXPECT_EQ(TakeQuit(), c.accept);
    // Even an accepted close leaves the window alive and visible, which lets all the cases share
    // it.
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_TRUE(IsWindowVisible(Main()));
  }
}

TEST_F(MainWindowTest, CloseOfTheApplicationWindowEndsTheLoopPastTheHandler) {
  Start();
  int asked = 0;
  // The handler would accept, so the quit alone could not tell whether it was asked; the count of
  // 0 does.
  window->SetOnClose([&] {
    ++asked;
    return true;
  });
  SendMessageW(Application(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(TakeQuit());
}

}  // namespace
}  // namespace win32_test
