#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace win32_test {
namespace {

// A window's size for its layout: the client area the layout's outer size
// leaves inside the 96-DPI frame, mapped by the scale, inside the frame of
// the monitor's resolution.
TEST(WindowSize, TheLayoutsClientAreaScaledInTheFrameOfTheResolution) {
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  const RECT frame96 = tk::win32::FrameFor(style, 0, 96);
  const tk::Size client96{420 - (frame96.right - frame96.left),
                          170 - (frame96.bottom - frame96.top)};
  for (int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    const tk::LayoutScale scale = tk::LayoutScale::ForDpi(dpi);
    const tk::win32::WindowSize size = tk::win32::SizeFor({420, 170}, style, 0, scale, dpi);
    EXPECT_EQ(size.client.width, scale.MapSize(client96).width);
    EXPECT_EQ(size.client.height, scale.MapSize(client96).height);
    const RECT frame = tk::win32::FrameFor(style, 0, dpi);
    EXPECT_EQ(size.outer.width, size.client.width + frame.right - frame.left);
    EXPECT_EQ(size.outer.height, size.client.height + frame.bottom - frame.top);
    if (dpi == 96) {
      EXPECT_EQ(size.outer.width, 420);
      EXPECT_EQ(size.outer.height, 170);
    }
  }
}

// The program's icon at the system's size is the shared one; at another
// monitor's size one of the window's own; a missing resource gives the
// system's application icon.
TEST(WindowIcon, SharedAtTheSystemsSizeOwnAtAnotherAndTheSystemsForNone) {
  const std::wstring name = tk::win32::ToWide(resource::kIcon);
  tk::win32::Icon own;
  EXPECT_EQ(tk::win32::IconFor(name, 96, own), LoadIconW(GetModuleHandleW(nullptr), name.c_str()));
  EXPECT_EQ(own.Get(), nullptr);
  if (tk::win32::SystemMetric(SM_CXICON, 192) != GetSystemMetrics(SM_CXICON)) {
    const HICON large = tk::win32::IconFor(name, 192, own);
    EXPECT_EQ(large, own.Get());
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(large, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, tk::win32::SystemMetric(SM_CXICON, 192));
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
  tk::win32::Icon none;
  EXPECT_EQ(tk::win32::IconFor(L"NO_SUCH_ICON", 96, none), LoadIconW(nullptr, IDI_APPLICATION));
}

// The window moved to a monitor of another resolution: Windows sends
// WM_DPICHANGED with the new resolution and a suggested place. One screen
// cannot be made to change its resolution, so the message is sent here as
// Windows sends it.
class DpiChange : public ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    label_ = &MakeLabel({10, 15, 91, 15}, "Перевести число");
    label_->FitToText();
    MakeEdit({105, 10, 120, 20});
    MakeList({105, 35, 120, 21});
    MakeButton({105, 120, 120, 20}, "Посмотреть рекламу");
    panel_ = &MakePanel({230, 5, 5, 105});
    Start();
  }

  void MoveTo(int dpi, const RECT& suggested) {
    SendMessageW(Main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
  }

  static RECT InClient(HWND control) {
    RECT rect = WindowRect(control);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // The cell height the control's font was asked for with.
  static LONG AskedHeight(HWND control) {
    LOGFONTW asked{};
    GetObjectW(tk::win32::WindowFont(control), sizeof asked, &asked);
    return asked.lfHeight;
  }

  // The average width of a character in the control's font, as Windows
  // counts it for dialog units.
  static int AverageWidth(HWND control) {
    tk::win32::ScreenDc dc;
    tk::win32::Selection selection(dc.Get(), tk::win32::WindowFont(control));
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    return (extent.cx / 26 + 1) / 2;
  }

  // The controls that draw text; the panel draws none and has no font.
  std::vector<HWND> TextControls() const {
    std::vector<HWND> shown;
    for (const auto& control : controls)
      if (control.get() != panel_) shown.push_back(Of(*control));
    return shown;
  }

  // The extent of the label's caption in its own font.
  SIZE CaptionExtent() const {
    tk::win32::ScreenDc dc;
    tk::win32::Selection selection(dc.Get(), tk::win32::WindowFont(Of(*label_)));
    const std::wstring caption = L"Перевести число";
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
    return extent;
  }

  tk::Label* label_ = nullptr;
  tk::Window* panel_ = nullptr;

  std::vector<RECT> Places() const {
    std::vector<RECT> places;
    for (const auto& control : controls) places.push_back(InClient(Of(*control)));
    return places;
  }
};

TEST_F(DpiChange, FontsAreAskedForAtTheNewResolutionAndTheLayoutGrowsWithTheFont) {
  const RECT before = tk::win32::ClientRect(Main());
  const std::vector<RECT> placesBefore = Places();
  const HWND box = Of(*controls[1]);
  const int widthBefore = AverageWidth(box);
  for (HWND control : TextControls()) ASSERT_EQ(AskedHeight(control), 14);

  MoveTo(192, {100, 50, 100 + 840, 50 + 340});
  RECT outer = WindowRect(Main());
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 50);
  const RECT after = tk::win32::ClientRect(Main());
  // The client area grows by the ratio of the fonts' average widths.
  EXPECT_NEAR(after.right, MulDiv(before.right, AverageWidth(box), widthBefore), 1);
  EXPECT_GT(after.bottom, before.bottom);
  for (HWND control : TextControls()) EXPECT_EQ(AskedHeight(control), 28);
  // The label fitted to its caption is fitted to it in the new font.
  const RECT label = InClient(Of(*label_));
  const SIZE extent = CaptionExtent();
  EXPECT_GE(label.right - label.left, extent.cx + 1);
  EXPECT_LE(label.right - label.left, extent.cx + 3);
  EXPECT_GE(label.bottom - label.top, extent.cy + 1);
  EXPECT_LE(label.bottom - label.top, extent.cy + 3);
  const std::vector<RECT> placesAfter = Places();
  for (size_t k = 1; k < controls.size(); ++k) {
    SCOPED_TRACE(k);
    // Each control's edges where the client area's proportions put them.
    const RECT& was = placesBefore[k];
    const RECT& is = placesAfter[k];
    EXPECT_NEAR(is.left, MulDiv(was.left, after.right, before.right), 1);
    EXPECT_NEAR(is.right, MulDiv(was.right, after.right, before.right), 1);
    EXPECT_NEAR(is.top, MulDiv(was.top, after.bottom, before.bottom), 1);
    EXPECT_NEAR(is.bottom, MulDiv(was.bottom, after.bottom, before.bottom), 1);
  }
}

TEST_F(DpiChange, BackAtTheFirstResolutionEverythingIsAsItWasToThePixel) {
  const RECT outerBefore = WindowRect(Main());
  const std::vector<RECT> placesBefore = Places();
  MoveTo(144, {200, 150, 200 + 630, 150 + 255});
  MoveTo(96, outerBefore);
  const RECT outer = WindowRect(Main());
  EXPECT_TRUE(EqualRect(&outer, &outerBefore));
  const std::vector<RECT> placesAfter = Places();
  for (size_t k = 0; k < controls.size(); ++k) EXPECT_TRUE(EqualRect(&placesAfter[k], &placesBefore[k])) << k;
  for (HWND control : TextControls()) EXPECT_EQ(AskedHeight(control), 14);
}

}  // namespace
}  // namespace win32_test
