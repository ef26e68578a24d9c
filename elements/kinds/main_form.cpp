#include "elements/kinds/main_form.h"

#include <algorithm>

THIMainForm::THIMainForm(ElementContext& ctx) : THIWin(ctx, nullptr) {
  Window();
  ctx.mainForms.push_back(this);
  ctx.initMan.Add([this] {
    Window();
    onStart.Fire(TData());
  });
}

THIMainForm::~THIMainForm() { std::erase(ctx_.mainForms, this); }

void THIMainForm::MakeControl() { window_ = &Keep(ctx_.toolkit.CreateMainWindow()); }

tk::MainWindow& THIMainForm::Window() {
  Control();
  return *window_;
}

THIMainForm* THIMainForm::WithHandle(const ElementContext& ctx, std::int32_t handle) {
  for (THIMainForm* form : ctx.mainForms) {
    if (form->HasControl() && form->Window().Handle() == handle) return form;
  }
  return nullptr;
}

void THIMainForm::SetCaption(const std::string& caption) { Window().SetText(caption); }

void THIMainForm::SetBorderStyle(int style) {
  if (style == kFixedBorder) Window().SetFixedBorder();
}

void THIMainForm::SetIcon(const std::string& resourceName) { Window().SetIcon(resourceName); }

void THIMainForm::Init() {
  tk::MainWindow& window = Window();
  window.SetOnClose([this] { return AcceptClose(); });
  window.SetPosition(Left, Top);
  window.SetColour(Color);
  window.SetFont(Font);
  // A window that is to be visible is left for the message loop to show.
  if (!Visible) window.SetVisible(false);
  window.SetEnabled(Enabled);
  if (Opacity < 255) window.SetOpacity(Opacity);
  ApplySize();
}

void THIMainForm::Start() {
  ctx_.toolkit.ShowApplication();
  ctx_.events.TurnOn();
  ctx_.initMan.Run();
}

void THIMainForm::SetTabOrder(const std::vector<THIWin*>& elements) {
  std::vector<const tk::Window*> controls;
  controls.reserve(elements.size());
  for (THIWin* element : elements) controls.push_back(&element->Control());
  Window().SetTabOrder(controls);
}

void THIMainForm::EnableTabNavigation() { Window().EnableTabNavigation(); }

bool THIMainForm::AcceptClose() {
  TData none;
  if (ReadInt(CanClose, none, 0) != 0) return false;
  ctx_.events.TurnOff();
  return true;
}
