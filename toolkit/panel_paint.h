#pragma once

#include <vector>

#include "toolkit/toolkit.h"

namespace tk {

enum class PaintColour { Face, Highlight, Shadow };

struct PaintPoint {
  int x = 0;
  int y = 0;
};

// A three-point line drawn without its final point, as GDI's Polyline does.
struct PaintLine {
  PaintPoint points[3];
  PaintColour colour = PaintColour::Face;
};

// How a bevelled panel paints its client rectangle of width x height: the
// lines in drawing order, then the inner rectangle (right and bottom
// exclusive) filled with the face colour.
struct PanelPainting {
  std::vector<PaintLine> lines;
  Rect fill;
};

PanelPainting PaintPanel(int width, int height, const PanelLook& look);

}  // namespace tk
