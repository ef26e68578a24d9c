#include "elements/label.h"

THILabel::THILabel(ElementContext& ctx, THIWin* parent)
    : THIWin(ctx, parent, tk::ControlKind::Label) {
  Control().SetText("Push");
}

void THILabel::SetCaption(const std::string& caption) {
  Control().SetText(caption);
  if (AutoSize) Fit();
}

void THILabel::Init() {
  THIWin::Init();
  if (AutoSize) Fit();
}

void THILabel::Fit() {
  tk::Control& control = Control();
  tk::Size extent = control.MeasureText(control.Text());
  control.SetSize(extent.width + 1, extent.height + 1);
}
