#include "toolkit/layout_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk {
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
}  // namespace tk

namespace {

using tk::FontUnits;
using tk::LayoutScale;
using tk::Rect;

// Places of the window's layout that meet or lie close to each other: the two
// separators meet corner to corner, the lists stand right of their boxes, the
// rule overlaps the operand-2 box.
const std::vector<Rect> kLayout = {
    {10, 15, 91, 15},  {105, 10, 120, 20}, {105, 35, 120, 21}, {35, 85, 65, 20},
    {105, 85, 120, 20}, {260, 10, 95, 20},  {355, 10, 50, 21},  {260, 35, 20, 20},
    {285, 35, 20, 20},  {260, 60, 95, 20},  {260, 75, 97, 14},  {260, 95, 95, 20},
    {240, 10, 20, 20},  {5, 120, 30, 20},   {40, 120, 60, 20},  {105, 120, 120, 20},
    {230, 5, 5, 105},   {5, 110, 225, 5},
};

// The fonts met under wine: the standard bitmap face at 96 DPI, DejaVu Sans
// (the substitute) at 96, 144 and 192 DPI, the bitmap face at 120 and 144.
const FontUnits kFonts[] = {{6, 13}, {7, 14}, {11, 21}, {15, 28}, {8, 16}, {9, 20}};

TEST(LayoutScale, TheLayoutFontAndNoMetricsLeaveEveryValueAsItIs) {
  // A zero denominator is a ratio that cannot be used, like a zero numerator.
  for (const LayoutScale& scale :
       {LayoutScale(), LayoutScale::ForFont(tk::kLayoutFontUnits), LayoutScale::ForDpi(96),
        LayoutScale::ForFont({0, 0}), LayoutScale(3, 3, 7, 7), LayoutScale(3, 0, 7, 0)}) {
    EXPECT_TRUE(scale.IsIdentity());
    for (const Rect& r : kLayout) EXPECT_EQ(scale.Map(r), r);
    for (int v : {-7, 0, 1, 5, 169, 420}) {
      EXPECT_EQ(scale.X(v), v);
      EXPECT_EQ(scale.Y(v), v);
      EXPECT_EQ(scale.LayoutWidth(v), v < 0 ? 0 : v);
    }
    EXPECT_EQ(scale.Thickness(1), 1);
  }
}

TEST(LayoutScale, MapsByTheRatioOfTheFontsUnitsRoundingHalvesUp) {
  struct Case {
    FontUnits got;
    Rect layout;
    Rect screen;
  };
  const Case cases[] = {
      {{7, 14}, {105, 10, 120, 20}, {123, 11, 140, 21}},  // x 7/6, y 14/13
      {{7, 14}, {10, 15, 91, 15}, {12, 16, 106, 16}},
      {{9, 20}, {105, 120, 120, 20}, {158, 185, 180, 30}},  // x 3/2, y 20/13
      {{12, 26}, {355, 95, 50, 21}, {710, 190, 100, 42}},   // twice
      {{9, 20}, {-3, -3, 2, 2}, {-4, -5, 3, 3}},            // negative places floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.got.averageWidth << "x" << c.got.height << " at "
                                      << c.layout.left << "," << c.layout.top);
    EXPECT_EQ(LayoutScale::ForFont(c.got).Map(c.layout), c.screen);
  }
}

TEST(LayoutScale, ForDpiScalesAScreenPositionBy96thsOfAnInch) {
  struct Case {
    int dpi;
    int x, y;
  };
  for (const Case& c : {Case{120, 25, 131}, Case{144, 30, 158}, Case{192, 40, 210}}) {
    const LayoutScale scale = LayoutScale::ForDpi(c.dpi);
    EXPECT_EQ(scale.X(20), c.x) << c.dpi;
    EXPECT_EQ(scale.Y(105), c.y) << c.dpi;
  }
}

TEST(LayoutScale, PlacesThatMeetStillMeetAndPlacesApartNeverOverlap) {
  for (const FontUnits& font : kFonts) {
    const LayoutScale scale = LayoutScale::ForFont(font);
    SCOPED_TRACE(::testing::Message() << font.averageWidth << "x" << font.height);
    for (const Rect& a : kLayout)
      for (const Rect& b : kLayout) {
        const Rect sa = scale.Map(a), sb = scale.Map(b);
        // Right and bottom edges are exclusive: equal edges meet.
        EXPECT_EQ(a.left + a.width <= b.left, sa.left + sa.width <= sb.left);
        EXPECT_EQ(a.left + a.width == b.left, sa.left + sa.width == sb.left);
        EXPECT_EQ(a.top + a.height <= b.top, sa.top + sa.height <= sb.top);
        EXPECT_EQ(a.top + a.height == b.top, sa.top + sa.height == sb.top);
      }
  }
}

TEST(LayoutScale, LayoutLengthIsTheShortestThatCoversTheScreenLength) {
  for (const FontUnits& font : kFonts) {
    const LayoutScale scale = LayoutScale::ForFont(font);
    for (int pixels = 1; pixels < 400; ++pixels) {
      const int width = scale.LayoutWidth(pixels), height = scale.LayoutHeight(pixels);
      ASSERT_GE(scale.X(width), pixels);
      ASSERT_LT(scale.X(width - 1), pixels);
      ASSERT_GE(scale.Y(height), pixels);
      ASSERT_LT(scale.Y(height - 1), pixels);
    }
  }
}

TEST(LayoutScale, LinesGrowWithTheSmallerRatio) {
  struct Case {
    FontUnits got;
    int thickness;
  };
  for (const Case& c : {Case{{7, 14}, 1}, Case{{9, 20}, 2}, Case{{15, 28}, 2}, Case{{12, 26}, 2},
                        Case{{20, 40}, 3}}) {
    EXPECT_EQ(LayoutScale::ForFont(c.got).Thickness(1), c.thickness) << c.got.averageWidth;
    EXPECT_EQ(LayoutScale::ForFont(c.got).Thickness(0), 0);
  }
}

TEST(FontUnits, AverageWidthAndCellHeightAsWindowsCountsThem) {
  // Extents of A-Z a-z measured under wine: the bitmap face at 13, 16 and
  // 20 pixels, DejaVu Sans at 14, 21 and 28 pixels.
  struct Case {
    int extent;
    int average;
  };
  for (const Case& c : {Case{323, 6}, Case{405, 8}, Case{483, 9}, Case{385, 7}, Case{573, 11},
                        Case{770, 15}, Case{0, 0}})
    EXPECT_EQ(tk::AverageCharWidth(c.extent), c.average) << c.extent;
  struct Height {
    int dpi;
    int cell;
  };
  for (const Height& h : {Height{96, 14}, Height{120, 18}, Height{144, 21}, Height{192, 28}})
    EXPECT_EQ(tk::FontCellHeight(8, h.dpi), h.cell) << h.dpi;
}

}  // namespace
