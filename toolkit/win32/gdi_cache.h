#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

// The fonts and brushes of the toolkit's windows, the system colours they
// are painted in and the frame of a list: controls with equal font
// descriptions share one font object, and windows of equal colours one
// brush. The cache owns them all: a brush goes with the last window that
// paints with it, the fonts when the cache goes, after the windows that use
// them.
class GdiCache {
 public:
  GdiCache() = default;
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  // A font whose character cell is the size plus 6 pixels high on a 96-DPI
  // screen, and as much higher as a screen of `dpi` dots per inch needs.
  HFONT FontFor(const TFontRec& font, int dpi);
  // The brush of `colour` for a window that paints with it, until the
  // window gives it back with ReleaseBrush (as it takes another or goes).
  HBRUSH TakeBrush(COLORREF colour);
  void ReleaseBrush(COLORREF colour);

  // The system colour at `index` (COLOR_WINDOW, ...). Every system colour
  // the toolkit paints in is read here: from the system, or from the source
  // a test puts in its place.
  using SystemColourSource = COLORREF (*)(int index);
  COLORREF ReadSystemColour(int index) const { return systemColour_(index); }
  void SetSystemColourSource(SystemColourSource source) { systemColour_ = source; }
  // The colour a scheme colour stands for: the system colour of the moment,
  // or the RGB colour itself.
  COLORREF ColourOf(Colour colour) const;
  // The colour of text written in `font` on `background`. Black, the colour
  // every text of the scheme is written in, is the system's text colour for
  // a background of the window or face colour, so that the text can be read
  // in any colour scheme (on the standard one that text colour is black).
  COLORREF TextColourOf(Colour font, Colour background) const;

  // What the window system adds around a list's selection field, once a
  // list has measured it; the other lists take it.
  std::optional<int>& ListFrame() { return listFrame_; }

  std::size_t FontCount() const { return fonts_.size(); }
  std::size_t BrushCount() const { return brushes_.size(); }

 private:
  struct MadeFont {
    TFontRec description;
    int dpi;
    Font font;
  };
  std::vector<MadeFont> fonts_;
  struct SharedBrush {
    Brush brush;
    int users;
  };
  std::map<COLORREF, SharedBrush> brushes_;
  std::optional<int> listFrame_;
  SystemColourSource systemColour_ = [](int index) -> COLORREF { return GetSysColor(index); };
};

}  // namespace tk::win32
