#include "elements/kinds/panel.h"

namespace {

tk::Bevel BevelOf(int code) {
  return code == THIPanel::kNoBevel        ? tk::Bevel::None
         : code == THIPanel::kLoweredBevel ? tk::Bevel::Lowered
                                           : tk::Bevel::Raised;
}

}  // namespace

THIPanel::THIPanel(ElementContext& ctx, THIWin* parent) : THIWin(ctx, parent) {}

void THIPanel::MakeControl() { panel_ = &Keep(ctx_.toolkit.CreatePanel(HostWindow())); }

void THIPanel::Init() {
  ApplyCommonSettings();
  panel_->SetLook({BevelOf(BevelOuter), BevelOf(BevelInner), BevelWidth, BorderWidth});
}
