#include "toolkit/panel_paint.h"

#include <algorithm>

namespace tk {
namespace {

// Draws `width` rings inward from `inset`: each ring's left and top edges in
// `first`, its right and bottom edges in `second`. Returns the inset past
// the last ring.
int DrawRings(PanelPainting& painting, int w, int h, int inset, int width, PaintColour first,
              PaintColour second) {
  for (int k = 0; k < width; ++k, ++inset) {
    int left = inset, top = inset, right = w - 1 - inset, bottom = h - 1 - inset;
    painting.lines.push_back({{{left, bottom}, {left, top}, {right, top}}, first});
    painting.lines.push_back({{{right, top}, {right, bottom}, {left - 1, bottom}}, second});
  }
  return inset;
}

int DrawBevel(PanelPainting& painting, int w, int h, int inset, Bevel bevel, int width) {
  if (bevel == Bevel::None) return inset;
  bool lowered = bevel == Bevel::Lowered;
  return DrawRings(painting, w, h, inset, width,
                   lowered ? PaintColour::Shadow : PaintColour::Highlight,
                   lowered ? PaintColour::Highlight : PaintColour::Shadow);
}

}  // namespace

PanelPainting PaintPanel(int width, int height, const PanelLook& look) {
  PanelPainting painting;
  int inset = DrawBevel(painting, width, height, 0, look.outer, look.bevelWidth);
  inset = DrawRings(painting, width, height, inset, look.borderWidth, PaintColour::Face,
                    PaintColour::Face);
  inset = DrawBevel(painting, width, height, inset, look.inner, look.bevelWidth);
  painting.fill = {inset, inset, std::max(0, width - 2 * inset), std::max(0, height - 2 * inset)};
  return painting;
}

}  // namespace tk
