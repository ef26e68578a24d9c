#include "elements/main_form.h"

THIMainForm::THIMainForm(ElementContext& ctx)
    : THIWin(ctx, nullptr, tk::ControlKind::MainWindow) {
  Control();
  ctx.initMan.Add([this] {
    Control();
    onStart.Fire(TData());
  });
}

void THIMainForm::SetCaption(const std::string& caption) { Control().SetText(caption); }

void THIMainForm::SetBorderStyle(int style) { Control().SetBorderStyle(style); }

void THIMainForm::SetIcon(const std::string& resourceName) { Control().SetIcon(resourceName); }

void THIMainForm::Init() {
  tk::Control& control = Control();
  control.SetOnClose([this] { return AcceptClose(); });
  control.SetPosition(Left, Top);
  control.SetColour(Color);
  control.SetFont(Font);
  // A window that is to be visible is left for the message loop to show.
  if (!Visible) control.SetVisible(false);
  control.SetEnabled(Enabled);
  if (Opacity < 255) control.SetOpacity(Opacity);
  ApplySize();
}

void THIMainForm::Start() {
  ctx_.toolkit.ShowApplication();
  ctx_.events.TurnOn();
  ctx_.initMan.Run();
}

void THIMainForm::EnableTabNavigation() { Control().EnableTabNavigation(); }

bool THIMainForm::AcceptClose() {
  TData none;
  if (ReadInt(CanClose, none, 0) != 0) return false;
  ctx_.events.TurnOff();
  return true;
}
