// The GDI objects of the whole program's window on the real window system.

#include <gtest/gtest.h>

#include "app/scheme.h"
#include "toolkit/win32/win32_toolkit.h"

namespace win32_test {
namespace {

// The program's window with its 26 controls on two colours: one font for the
// window and its 24 controls with text, one for the two separators, whose
// font the scheme leaves unset.
TEST(ProgramGdiObjects, TheWholeSchemeMakesTwoFontsAndTwoBrushes) {
  tk::win32::Win32Toolkit toolkit;
  TClassMainForm_D862FC scheme(toolkit, toolkit.System());
  EXPECT_EQ(toolkit.Gdi().FontCount(), 2u);
  EXPECT_EQ(toolkit.Gdi().BrushCount(), 2u);
}

}  // namespace
}  // namespace win32_test
