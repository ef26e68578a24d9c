#include "elements/win.h"

THIWin::THIWin(ElementContext& ctx, THIWin* parent, tk::ControlKind kind)
    // A window without a parent starts in the 3D face colour.
    : Color(parent ? parent->Color : tk::SystemColour(tk::kColorBtnFace)),
      ctx_(ctx),
      parent_(parent),
      kind_(kind) {}

THIWin::~THIWin() = default;

tk::Control& THIWin::Control() {
  if (!control_) {
    control_ = kind_ == tk::ControlKind::MainWindow
                   ? ctx_.toolkit.CreateMainWindow()
                   : ctx_.toolkit.CreateControl(kind_, parent_->Control(), Options());
  }
  return *control_;
}

void THIWin::Init() { ApplyCommonSettings(); }

// Window handles are significant in their low 32 bits.
void THIWin::Handle(TData& out, std::uint16_t) {
  out = TData::Int(static_cast<std::int32_t>(Control().Handle()));
}

void THIWin::ApplySize() {
  if (Width == 0 && Height == 0) return;
  tk::Control& control = Control();
  tk::Rect bounds = control.Bounds();
  control.SetSize(Width != 0 ? Width : bounds.width, Height != 0 ? Height : bounds.height);
}

void THIWin::ApplyCommonSettings() {
  tk::Control& control = Control();
  control.SetPosition(Left, Top);
  ApplySize();
  control.SetColour(Color);
  control.SetEdge3D(Ctl3D);
  control.SetTransparent(Transparent);
  control.SetEnabled(Enabled);
  control.SetVisible(Visible);
  control.SetPointer(Cursor == kTextPointer ? tk::Pointer::IBeam : tk::Pointer::Arrow);
  control.SetFont(ParentFont && parent_ ? parent_->Font : Font);
  if (!Hint.empty()) control.SetHint(Hint);
}
