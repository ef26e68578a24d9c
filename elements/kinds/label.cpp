#include "elements/kinds/label.h"

THILabel::THILabel(ElementContext& ctx, THIWin* parent) : THIWin(ctx, parent) {
  Label().SetText("Push");
}

void THILabel::MakeControl() { label_ = &Keep(ctx_.toolkit.CreateLabel(HostWindow())); }

tk::Label& THILabel::Label() {
  Control();
  return *label_;
}

void THILabel::SetCaption(const std::string& caption) {
  Label().SetText(caption);
  if (AutoSize) Label().FitToText();
}

void THILabel::Init() {
  THIWin::Init();
  if (AutoSize) Label().FitToText();
}

void THILabel::NameControl(THIWin& element) { Label().SetNamedControl(element.Control()); }

void THILabel::ApplyLook() { Label().SetTransparent(Transparent); }
