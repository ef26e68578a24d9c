#include "toolkit/win32/gdi_cache.h"

#include "toolkit/layout_scale.h"
#include "toolkit/win32/wide_text.h"

namespace tk::win32 {

HFONT GdiCache::FontFor(const TFontRec& font, int dpi) {
  for (const MadeFont& made : fonts_) {
    if (made.description == font && made.dpi == dpi) return made.font.Get();
  }
  const BYTE charset = font.charset == Charset::Cyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
  Font made(CreateFontW(FontCellHeight(font.size, dpi), 0, 0, 0,
                        (font.style & kFontBold) ? FW_BOLD : FW_NORMAL,
                        (font.style & kFontItalic) != 0, (font.style & kFontUnderline) != 0,
                        (font.style & kFontStrikeOut) != 0, charset, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        ToWide(font.name).c_str()));
  HFONT handle = made.Get();
  fonts_.push_back({font, dpi, std::move(made)});
  return handle;
}

HBRUSH GdiCache::TakeBrush(COLORREF colour) {
  auto found = brushes_.find(colour);
  if (found == brushes_.end()) {
    found = brushes_.emplace(colour, SharedBrush{Brush(CreateSolidBrush(colour)), 0}).first;
  }
  ++found->second.users;
  return found->second.brush.Get();
}

void GdiCache::ReleaseBrush(COLORREF colour) {
  auto found = brushes_.find(colour);
  if (found != brushes_.end() && --found->second.users == 0) brushes_.erase(found);
}

namespace {

// A system colour's index, and the index of the colour the system writes
// text in on it.
struct SystemIndices {
  int colour;
  int text;
};
SystemIndices IndicesOf(SystemColour colour) {
  if (colour == SystemColour::Window) return {COLOR_WINDOW, COLOR_WINDOWTEXT};
  return {COLOR_BTNFACE, COLOR_BTNTEXT};
}

}  // namespace

COLORREF GdiCache::ColourOf(Colour colour) const {
  if (!colour.system) return static_cast<COLORREF>(colour.rgb);
  return ReadSystemColour(IndicesOf(*colour.system).colour);
}

COLORREF GdiCache::TextColourOf(Colour font, Colour background) const {
  if (font == Colour::Rgb(0) && background.system) {
    return ReadSystemColour(IndicesOf(*background.system).text);
  }
  return ColourOf(font);
}

}  // namespace tk::win32
