#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/kinds/edit_multi.h"
#include "elements/kinds/multi_element.h"
#include "elements/kinds/panel.h"
#include "tests/elements/kinds/element_fixture.h"
#include "toolkit/panel_paint.h"

namespace {

using tk::PaintColour;

// The panel's pixels as GDI would leave them: 'F' face, 'H' highlight,
// 'S' shadow, '.' untouched; rows top to bottom.
std::vector<std::string> Rasterise(int width, int height, const tk::PanelPainting& painting) {
  std::vector<std::string> pixels(height, std::string(width, '.'));
  auto plot = [&](int x, int y, char c) {
    ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << x << "," << y;
    pixels[y][x] = c;
  };
  const char names[] = {'F', 'H', 'S'};
  for (const tk::PaintLine& line : painting.lines) {
    char c = names[static_cast<int>(line.colour)];
    // Like Polyline: every segment without its end point, which the next
    // segment starts from; so the line's final point stays undrawn.
    for (int k = 0; k + 1 < 3; ++k) {
      tk::PaintPoint from = line.points[k], to = line.points[k + 1];
      EXPECT_TRUE(from.x == to.x || from.y == to.y) << "only straight edges";
      int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
      for (int x = from.x, y = from.y; x != to.x || y != to.y; x += dx, y += dy) plot(x, y, c);
    }
  }
  const tk::Rect& fill = painting.fill;
  for (int y = fill.top; y < fill.top + fill.height; ++y)
    for (int x = fill.left; x < fill.left + fill.width; ++x) plot(x, y, 'F');
  return pixels;
}

const tk::PanelLook kSeparator{tk::Bevel::None, tk::Bevel::Raised, 1, 1};

TEST(PanelPaint, VerticalSeparatorIsARaisedLineInAFaceMargin) {
  // Columns x = 0..4 of each row.
  std::vector<std::string> expected(105, "FHFSF");
  expected[0] = "FFFFF";
  expected[1] = "FHHSF";
  expected[103] = "FSSSF";
  expected[104] = "FFFFF";
  EXPECT_EQ(Rasterise(5, 105, tk::PaintPanel(5, 105, kSeparator)), expected);
}

TEST(PanelPaint, HorizontalSeparatorIsTheSameTurned) {
  const std::string face(225, 'F');
  std::vector<std::string> expected = {
      face,
      "F" + std::string(222, 'H') + "SF",
      "FH" + std::string(221, 'F') + "SF",
      "F" + std::string(223, 'S') + "F",
      face,
  };
  EXPECT_EQ(Rasterise(225, 5, tk::PaintPanel(225, 5, kSeparator)), expected);
}

TEST(PanelPaint, ALoweredBevelSwapsTheColours) {
  std::vector<std::string> raised = Rasterise(6, 6, tk::PaintPanel(6, 6, kSeparator));
  std::vector<std::string> lowered = Rasterise(6, 6, tk::PaintPanel(6, 6, {tk::Bevel::None, tk::Bevel::Lowered, 1, 1}));
  for (std::string& row : raised)
    for (char& c : row) c = c == 'H' ? 'S' : c == 'S' ? 'H' : c;
  EXPECT_EQ(lowered, raised);
}

TEST(PanelPaint, OuterBevelThenBorderThenInnerBevelThenFill) {
  // Raised outer bevel and lowered inner bevel, both 2 wide, around a face
  // border 1 wide: rings at insets 0-1 (H/S), 2 (F), 3-4 (S/H), fill from 5.
  const std::vector<std::string> expected = {
      "HHHHHHHHHHHS",  //
      "HHHHHHHHHHSS",  //
      "HHFFFFFFFFSS",  //
      "HHFSSSSSHFSS",  //
      "HHFSSSSHHFSS",  //
      "HHFSSFFHHFSS",  //
      "HHFSSFFHHFSS",  //
      "HHFSHHHHHFSS",  //
      "HHFHHHHHHFSS",  //
      "HHFFFFFFFFSS",  //
      "HSSSSSSSSSSS",  //
      "SSSSSSSSSSSS",  //
  };
  tk::PanelPainting painting = tk::PaintPanel(12, 12, {tk::Bevel::Raised, tk::Bevel::Lowered, 2, 1});
  EXPECT_EQ(painting.fill.left, 5);
  EXPECT_EQ(painting.fill.width, 2);
  EXPECT_EQ(Rasterise(12, 12, painting), expected);
}

TEST(PanelPaint, NoBevelsLeaveOnlyTheFill) {
  tk::PanelPainting painting = tk::PaintPanel(4, 3, {tk::Bevel::None, tk::Bevel::None, 3, 0});
  EXPECT_TRUE(painting.lines.empty());
  EXPECT_EQ(painting.fill.width, 4);
  EXPECT_EQ(painting.fill.height, 3);
}

using PanelElement = ElementFixture;

TEST_F(PanelElement, InitMakesThePanelAndAppliesItsLook) {
  THIPanel panel(ctx, &form);
  panel.Left = 230;
  panel.Top = 5;
  panel.Width = 5;
  panel.Height = 105;
  panel.BevelInner = THIPanel::kRaisedBevel;
  panel.BevelWidth = 1;
  panel.BorderWidth = 1;
  EXPECT_FALSE(panel.HasControl());
  panel.Init();
  const tk::MemoryPanel& control = Of(panel);
  EXPECT_EQ(control.kind, tk::ControlKind::Panel);
  EXPECT_EQ(control.bounds.left, 230);
  EXPECT_EQ(control.bounds.height, 105);
  EXPECT_EQ(control.look.outer, tk::Bevel::None);
  EXPECT_EQ(control.look.inner, tk::Bevel::Raised);
  EXPECT_EQ(control.look.bevelWidth, 1);
  EXPECT_EQ(control.look.borderWidth, 1);
  EXPECT_FALSE(control.IsTabStop());
}

TEST_F(PanelElement, BevelCodeOneIsLoweredAndEveryOtherButZeroRaised) {
  struct Case {
    int code;
    tk::Bevel bevel;
  };
  const Case cases[] = {{0, tk::Bevel::None},
                        {1, tk::Bevel::Lowered},
                        {2, tk::Bevel::Raised},
                        {7, tk::Bevel::Raised},
                        {-1, tk::Bevel::Raised}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    THIPanel panel(ctx, &form);
    panel.BevelOuter = c.code;
    panel.BevelInner = c.code;
    panel.Init();
    EXPECT_EQ(Of(panel).look.outer, c.bevel);
    EXPECT_EQ(Of(panel).look.inner, c.bevel);
  }
}

// A child scheme as the separators build it: a panel, then the boundary.
struct PanelScheme : TChildScheme {
  PanelScheme(ElementContext& ctx, THIWin* parent, THIMultiElement& container)
      : panel(ctx, parent), boundary(container, *this) {
    panel.Init();
    ++built;
  }
  static inline int built = 0;
  THIPanel panel;
  THIEditMulti boundary;
};

struct MultiElement : ElementFixture {
  MultiElement() { PanelScheme::built = 0; }
  int Panels() {
    int count = 0;
    for (const tk::MemoryWindow* c : toolkit.Controls()) count += c->kind == tk::ControlKind::Panel;
    return count;
  }
};

TEST_F(MultiElement, WithoutDeferredCreationTheChildIsBuiltAtOnceOnTheParent) {
  THIMultiElement container(ctx, &form);
  container.DeferredCreation = false;
  container.SetChildScheme<PanelScheme>();
  ASSERT_TRUE(container.HasChild());
  EXPECT_EQ(PanelScheme::built, 1);
  auto* scheme = static_cast<PanelScheme*>(container.Child());
  EXPECT_EQ(Of(scheme->panel).parent, &Of(form));
  ASSERT_EQ(container.Boundary(), &scheme->boundary);
  EXPECT_EQ(&scheme->boundary.Container(), &container);
  EXPECT_EQ(&scheme->boundary.Scheme(), scheme);
  EXPECT_EQ(container.Child(), scheme);
  EXPECT_EQ(PanelScheme::built, 1);
}

TEST_F(MultiElement, DeferredCreationWaitsUntilTheChildIsAskedFor) {
  THIMultiElement container(ctx, &form);
  EXPECT_EQ(container.Child(), nullptr);
  container.SetChildScheme<PanelScheme>();
  EXPECT_FALSE(container.HasChild());
  EXPECT_EQ(Panels(), 0);
  EXPECT_NE(container.Child(), nullptr);
  EXPECT_EQ(Panels(), 1);
}

TEST_F(MultiElement, ABoundaryDestroyedLeavesTheContainerWithoutOne) {
  THIMultiElement container(ctx, &form);
  struct Scheme : TChildScheme {
  } scheme;
  {
    THIEditMulti boundary(container, scheme);
    ASSERT_EQ(container.Boundary(), &boundary);
  }
  EXPECT_EQ(container.Boundary(), nullptr);
}

TEST_F(MultiElement, DestroyingTheContainerDestroysTheChildScheme) {
  {
    THIMultiElement container(ctx, &form);
    container.DeferredCreation = false;
    container.SetChildScheme<PanelScheme>();
    EXPECT_EQ(Panels(), 1);
  }
  EXPECT_EQ(Panels(), 0);
}

}  // namespace
