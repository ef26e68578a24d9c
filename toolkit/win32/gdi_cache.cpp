#include "toolkit/win32/gdi_cache.h"

#include "toolkit/layout_scale.h"
#include "toolkit/win32/wide_text.h"

namespace tk::win32 {

HFONT GdiCache::FontFor(const TFontRec& font, int dpi) {
  for (const MadeFont& made : fonts_) {
    if (made.description == font && made.dpi == dpi) return made.font.Get();
  }
  Font made(CreateFontW(FontCellHeight(font.size, dpi), 0, 0, 0, (font.style & 1) ? FW_BOLD : FW_NORMAL,
                        (font.style & 2) != 0, (font.style & 4) != 0, (font.style & 8) != 0,
                        font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, ToWide(font.name).c_str()));
  HFONT handle = made.Get();
  fonts_.push_back({font, dpi, std::move(made)});
  return handle;
}

HBRUSH GdiCache::BrushFor(COLORREF colour) {
  auto found = brushes_.find(colour);
  if (found == brushes_.end()) {
    found = brushes_.emplace(colour, Brush(CreateSolidBrush(colour))).first;
  }
  return found->second.Get();
}

COLORREF ToColorRef(Colour colour) {
  return colour < 0 ? GetSysColor(colour & 0xFF) : static_cast<COLORREF>(colour);
}

}  // namespace tk::win32
