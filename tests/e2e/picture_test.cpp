// The window as it is drawn on the screen: both separators pixel for pixel,
// the calculator's rule between operand 2 and the result box, and in the
// standard settings the whole window as the docs picture shows it. The
// screenshot is kept as window.bmp among the artifacts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

// The vertical separator, 5 pixels wide: for each column x = 0..4 the colour
// of the rows y = 0, y = 1, y = 2 to h-3, y = h-2 and y = h-1 (F face,
// H highlight, S shadow). The horizontal one is the same with rows and
// columns exchanged.
constexpr const char* kRaisedLine[5] = {"FFFFF", "FHHSF", "FHFSF", "FSSSF", "FFFFF"};

struct Separator {
  const char* name;
  RECT place;  // client coordinates, right and bottom exclusive
  bool vertical;
};
constexpr RECT Extent(const layout::Box& box) {
  return {box.left, box.top, box.left + box.width, box.top + box.height};
}
constexpr Separator kSeparators[] = {
    {"vertical", Extent(layout::kVerticalSeparator.box), true},
    {"horizontal", Extent(layout::kHorizontalSeparator.box), false},
};

COLORREF Colour(char code) {
  switch (code) {
    case 'H': return GetSysColor(COLOR_BTNHIGHLIGHT);
    case 'S': return GetSysColor(COLOR_BTNSHADOW);
    default: return GetSysColor(COLOR_BTNFACE);
  }
}

// Which of the five bands of its length a position lies in.
int Band(int at, int length) {
  if (at <= 1) return at;
  if (at >= length - 2) return 4 - (length - 1 - at);
  return 2;
}

COLORREF Expected(const Separator& s, int x, int y) {
  const int w = s.place.right - s.place.left;
  const int h = s.place.bottom - s.place.top;
  return s.vertical ? Colour(kRaisedLine[x][Band(y, h)]) : Colour(kRaisedLine[y][Band(x, w)]);
}

std::string Hex(COLORREF c) {
  char text[16];
  snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(c));
  return text;
}

std::vector<std::string> SeparatorMismatches(const Shot& shot) {
  std::vector<std::string> wrong;
  for (const Separator& s : kSeparators)
    for (int y = 0; y < s.place.bottom - s.place.top; ++y)
      for (int x = 0; x < s.place.right - s.place.left; ++x) {
        const COLORREF seen = shot.At(s.place.left + x, s.place.top + y);
        if (seen != Expected(s, x, y))
          wrong.push_back(std::string(s.name) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                          Hex(seen) + " instead of " + Hex(Expected(s, x, y)));
      }
  return wrong;
}

using Picture = OlteroTest;

TEST_F(Picture, BothSeparatorsAreRaisedLinesPixelForPixel) {
  // Waits for the window to be drawn: a fresh window may not be yet.
  std::optional<Shot> shot;
  WaitUntil([&] {
    shot = TakeShot(app().Window());
    return SeparatorMismatches(*shot).empty();
  });
  EXPECT_TRUE(shot->bitmap.SaveBmp(ArtifactPath(L"window")));
  const auto wrong = SeparatorMismatches(*shot);
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels differ, the first: " << wrong.front();
}

TEST_F(Picture, TheRuleIsDrawnBetweenOperand2AndTheResultBox) {
  const RECT rule = PlaceOf(At(Place(layout::kResultRule)));
  const RECT operand2 = PlaceOf(At(layout::kOperand2Box));
  const RECT result = PlaceOf(At(layout::kCalcResultBox));
  // A row between the two boxes that is black along most of the rule.
  const auto blackRow = [&](const Shot& shot) {
    for (int y = operand2.bottom; y < result.top; ++y) {
      int black = 0;
      for (int x = rule.left; x < rule.right; ++x) black += shot.At(x, y) == RGB(0, 0, 0);
      if (black * 4 >= (rule.right - rule.left) * 3) return true;
    }
    return false;
  };
  EXPECT_TRUE(WaitUntil([&] { return blackRow(TakeShot(app().Window())); }))
      << "no line between y = " << operand2.bottom << " and y = " << result.top;
}

// How many pixels of two pictures differ; all of them when their sizes do.
int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return std::max(a.Width() * a.Height(), b.Width() * b.Height());
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
  return differing;
}

// In the standard settings and colours the window is the one that the docs
// show, pixel for pixel; its screenshot is kept as window-standard.bmp.
using DocsPicture = OlteroTest;

TEST_F(DocsPicture, TheWindowIsTheOneTheDocsShow) {
  ASSERT_FALSE(TheConfig().docsPicture.empty()) << "run_e2e.sh gives the docs picture in the standard settings";
  const std::optional<Bitmap> docs = Bitmap::Load(TheConfig().docsPicture);
  ASSERT_TRUE(docs) << "could not read the docs picture";
  std::optional<Bitmap> shown;
  // Waits for the window to be drawn: a fresh window may not be yet.
  WaitUntil([&] {
    shown = Bitmap::Of(app().Window());
    return DifferingPixels(*shown, *docs) == 0;
  });
  EXPECT_TRUE(shown->SaveBmp(ArtifactPath(L"window-standard")));
  EXPECT_EQ(DifferingPixels(*shown, *docs), 0) << "pixels differ from docs/window.png";
}

}  // namespace
}  // namespace e2e
