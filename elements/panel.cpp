#include "elements/panel.h"

THIPanel::THIPanel(ElementContext& ctx, THIWin* parent)
    : THIWin(ctx, parent, tk::ControlKind::Panel) {}

void THIPanel::Init() {
  ApplyCommonSettings();
  tk::Control& control = Control();
  control.SetPanelLook({BevelOuter, BevelInner, BevelWidth, BorderWidth, BorderStyle});
  control.SetText(Caption);
}
