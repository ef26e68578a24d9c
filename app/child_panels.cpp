/*
 * Copies a separator's rectangle from the layout onto a bevelled panel, initialises it, then makes
 * the boundary element.
 */
#include "app/child_panels.h"

#include "app/face_colour.h"

TSeparatorScheme::TSeparatorScheme(ElementContext& ctx, THIWin* parent,
                                   THIMultiElement& container, layout::ListedControl place)
    : panel_(std::make_unique<THIPanel>(ctx, parent)) {
  THIPanel& panel = *panel_;
  panel.Left = place->box.left;
  panel.Top = place->box.top;
  panel.Width = place->box.width;
  panel.Height = place->box.height;
  panel.Color = kFaceColour;
  panel.BevelOuter = THIPanel::kNoBevel;
  panel.BevelInner = THIPanel::kRaisedBevel;
  panel.BevelWidth = 1;
  panel.BorderWidth = 1;
  panel.Init();
  // Made last because it receives this scheme while the constructor still runs; Panel()
  // dereferences panel_, which is already set here.
  boundary_ = std::make_unique<THIEditMulti>(container, *this);
}

// The boundary goes first, then the panel.
TSeparatorScheme::~TSeparatorScheme() {
  boundary_.reset();
  panel_.reset();
}
