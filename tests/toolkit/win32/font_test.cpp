#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/handles.h"

namespace win32_test {
namespace {

// Runs in a prefix that holds the bitmap "MS Sans Serif" faces, under a
// Western code page: there, as on a Windows that is not Cyrillic, only a
// font asked for with the Russian character set has Cyrillic glyphs.
using FontTest = ProgramWindow;

bool IsBitmapFont(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return !(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR));
}

TEST_F(FontTest, RussianCharacterSetGivesTheGlyphsOfRussianCaptions) {
  ASSERT_EQ(GetACP(), 1252u) << "the test needs a Western code page";
  struct Case {
    tk::Charset charset;
    bool hasGlyphs;
  };
  // The first case shows that the prefix is one where the fault is seen.
  const Case cases[] = {{tk::Charset::Default, false}, {tk::Charset::Cyrillic, true}};
  const std::wstring caption = L"Перевести число";
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.charset));
    tk::Label& label = MakeLabel({5, 10, 100, 14});
    tk::TFontRec font = ControlFont();
    font.charset = c.charset;
    label.SetFont(font);
    tk::win32::ScreenDc dc;
    tk::win32::Selection selection(
        dc.Get(), tk::win32::WindowFont(Of(label)));
    if (c.charset == tk::Charset::Default) {
      ASSERT_TRUE(IsBitmapFont(dc.Get())) << "the prefix lacks the bitmap fonts";
    }
    std::vector<WORD> glyphs(caption.size());
    GetGlyphIndicesW(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0xFFFF) == 0, c.hasGlyphs);
  }
}

}  // namespace
}  // namespace win32_test
