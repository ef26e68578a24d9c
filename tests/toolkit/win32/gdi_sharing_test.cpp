#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "tests/toolkit/win32/program_window.h"

namespace win32_test {
namespace {

using GdiSharingTest = ProgramWindow;

TEST_F(GdiSharingTest, EqualFontsShareOneFontObjectAndEqualColoursOneBrush) {
  Start();
  tk::Label& label = MakeLabel({5, 5, 80, 14}, "из системы");
  tk::EditBox& edit = MakeEdit({5, 25, 120, 21});
  tk::Button& button = MakeButton({5, 50, 120, 20}, "О...");
  HFONT shared = tk::win32::WindowFont(Of(label));
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(tk::win32::WindowFont(Of(edit)), shared);
  EXPECT_EQ(tk::win32::WindowFont(Of(button)), shared);

  tk::TFontRec bold = ControlFont();
  bold.style = tk::kFontBold;
  button.SetFont(bold);
  EXPECT_NE(tk::win32::WindowFont(Of(button)), shared);
  EXPECT_EQ(tk::win32::WindowFont(Of(label)), shared);
  // The window's own font is the controls' font.
  EXPECT_EQ(toolkit.Gdi().FontCount(), 2u);

  // The face colour and the window colour.
  EXPECT_EQ(toolkit.Gdi().BrushCount(), 2u);
  for (int k = 0; k < 4; ++k) MakeEdit({130, 5 + 25 * k, 80, 21});
  MakeLabel({5, 80, 80, 14}, "в систему");
  EXPECT_EQ(toolkit.Gdi().BrushCount(), 2u);
  edit.SetColour(tk::Colour::Rgb(0x00FF00));
  EXPECT_EQ(toolkit.Gdi().BrushCount(), 3u);
}

// The brushes are the toolkit's, shared by every main window: a change of
// the system colours that one window takes leaves the brush another's
// control paints with whole, and a brush goes with the last window that
// paints with it.
TEST_F(GdiSharingTest, AColourChangeOnOneWindowLeavesTheBrushesOfAnotherWhole) {
  Start();
  std::unique_ptr<tk::MainWindow> other = toolkit.CreateMainWindow();
  ShowWindow(Of(*other), SW_SHOWNA);
  std::unique_ptr<tk::EditBox> edit = toolkit.CreateEditBox(*other, {});
  constexpr COLORREF kOwn = RGB(0x12, 0x34, 0x56);
  edit->SetColour(tk::Colour::Rgb(kOwn));
  const auto brushOf = [&] {
    HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        Of(*other), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
        reinterpret_cast<LPARAM>(Of(*edit))));
    DeleteDC(dc);
    return brush;
  };
  const HBRUSH brush = brushOf();
  const std::size_t brushes = toolkit.Gdi().BrushCount();
  SendMessageW(Main(), WM_SYSCOLORCHANGE, 0, 0);
  LOGBRUSH look{};
  ASSERT_EQ(GetObjectW(brush, sizeof look, &look), static_cast<int>(sizeof look));
  EXPECT_EQ(look.lbColor, kOwn);
  EXPECT_EQ(brushOf(), brush);
  EXPECT_EQ(toolkit.Gdi().BrushCount(), brushes);
  edit.reset();
  EXPECT_EQ(toolkit.Gdi().BrushCount(), brushes - 1);
  EXPECT_EQ(GetObjectType(brush), 0u) << "the brush outlived its last window";
}

}  // namespace
}  // namespace win32_test
