#pragma once

#include <windows.h>

#include <map>
#include <utility>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

// The fonts and brushes of the toolkit's windows: controls with equal font
// descriptions share one font object, and equal colours one brush. The cache
// owns them all and deletes them when it goes, after the windows that use
// them.
class GdiCache {
 public:
  GdiCache() = default;
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  // A font whose character cell is the size plus 6 pixels high on a 96-DPI
  // screen, and as much higher as a screen of `dpi` dots per inch needs.
  HFONT FontFor(const TFontRec& font, int dpi);
  HBRUSH BrushFor(COLORREF colour);

  std::size_t FontCount() const { return fonts_.size(); }
  std::size_t BrushCount() const { return brushes_.size(); }

 private:
  struct MadeFont {
    TFontRec description;
    int dpi;
    Font font;
  };
  std::vector<MadeFont> fonts_;
  std::map<COLORREF, Brush> brushes_;
};

// The colour a scheme colour stands for: a system colour by its index, or
// the RGB colour itself.
COLORREF ToColorRef(Colour colour);

}  // namespace tk::win32
