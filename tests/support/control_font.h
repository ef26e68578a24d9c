#pragma once

// The font of the program's controls, made as the program makes it, for a
// test to measure their texts with.

#include <windows.h>

#include <string>

#include "base/sole_owner.h"

namespace test_support {

// "MS Sans Serif" with Cyrillic glyphs, its cell 14 pixels high at 96 dots
// per inch and in proportion at other resolutions, selected into a memory
// device context of its own.
class ControlFont {
 public:
  // For a window of `dpi` dots per inch.
  explicit ControlFont(UINT dpi)
      : font_(CreateFontW(MulDiv(14, static_cast<int>(dpi), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                          FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif")),
        dc_(CreateCompatibleDC(nullptr)),
        old_(SelectObject(dc_.Get(), font_.Get())) {}
  ~ControlFont() { SelectObject(dc_.Get(), old_); }
  ControlFont(const ControlFont&) = delete;
  ControlFont& operator=(const ControlFont&) = delete;

  // The size of one line of the text.
  SIZE Extent(const std::wstring& text) const {
    SIZE extent{};
    GetTextExtentPoint32W(dc_.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
  }

 private:
  SoleOwner<HFONT, &DeleteObject> font_;
  SoleOwner<HDC, &DeleteDC> dc_;
  HGDIOBJ old_;
};

}  // namespace test_support
