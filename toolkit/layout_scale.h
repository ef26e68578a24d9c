#pragma once

#include "toolkit/toolkit.h"

namespace tk {

// What a window's layout is measured against, as Windows measures dialog
// units: the average width of a character (the 52 Latin letters' extent,
// rounded as Windows rounds it) and the character cell's height, of the
// font the window got.
struct FontUnits {
  int averageWidth = 0;
  int height = 0;
};

// The units of the font that the layout is written in: the Cyrillic bitmap
// "MS Sans Serif" with its 14-pixel cell on a 96-DPI screen.
inline constexpr FontUnits kLayoutFontUnits{6, 13};
inline constexpr int kLayoutDpi = 96;

// The average character width of a font from the extent of the letters A to
// Z and a to z in it.
int AverageCharWidth(int extentOfLetters);

// The cell height that a font of this size (points) is asked for with on a
// screen of this DPI: size + 6 pixels at 96 DPI.
int FontCellHeight(int size, int dpi);

// Maps lengths and places written in layout pixels to screen pixels, by a
// ratio of whole numbers in each direction. Places are mapped edge by edge,
// so controls that meet in the layout meet on the screen and none that are
// apart come to overlap. A ratio of 1 leaves every value as it is.
class LayoutScale {
 public:
  LayoutScale() = default;
  LayoutScale(int xNumerator, int xDenominator, int yNumerator, int yDenominator);

  // The font the window got against the layout's font.
  static LayoutScale ForFont(FontUnits got, FontUnits layout = kLayoutFontUnits);
  // Screen pixels of this DPI against those of a 96-DPI screen.
  static LayoutScale ForDpi(int dpi);

  bool IsIdentity() const;
  bool operator==(const LayoutScale&) const = default;

  int X(int value) const;
  int Y(int value) const;
  Rect Map(const Rect& layout) const;
  Size MapSize(Size layout) const;
  // The shortest layout length whose screen length covers `pixels`.
  int LayoutWidth(int pixels) const;
  int LayoutHeight(int pixels) const;
  // The thickness of a drawn line `layout` pixels thick, at least 1 pixel,
  // alike in both directions.
  int Thickness(int layout) const;

 private:
  int xNumerator_ = 1;
  int xDenominator_ = 1;
  int yNumerator_ = 1;
  int yDenominator_ = 1;
};

}  // namespace tk
