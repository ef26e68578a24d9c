#include <windows.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace win32_test
