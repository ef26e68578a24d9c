/*
 * Holds a window element's settings and passes them to a toolkit control that is made when
 * Control() is first called. Init applies the stored fields in one go.
 */
#include "elements/win.h"

THIWin::THIWin(ElementContext& ctx, THIWin* parent)
    // A window without a parent starts in the 3D face colour.
    : Color(parent ? parent->Color : tk::SystemColour(tk::kColorBtnFace)),
      ctx_(ctx),
      parent_(parent) {}

THIWin::~THIWin() = default;

tk::Window& THIWin::Control() {
  if (!control_) MakeControl();
  return *control_;
}

tk::MainWindow& THIWin::HostWindow() { return parent_->HostWindow(); }

void THIWin::Init() { ApplyCommonSettings(); }

// Window handles are significant in their low 32 bits.
void THIWin::Handle(TData& out, std::uint16_t) { out = TData::Int(Control().Handle()); }

// A zero dimension keeps the control's present one: Width 0 and Height 20 turn a 100 by 30 control
// into 100 by 20.
void THIWin::ApplySize() {
  if (Width == 0 && Height == 0) return;
  tk::Window& control = Control();
  tk::Rect bounds = control.Bounds();
  control.SetSize(Width != 0 ? Width : bounds.width, Height != 0 ? Height : bounds.height);
}

void THIWin::ApplyCommonSettings() {
  tk::Window& control = Control();
  control.SetPosition(Left, Top);
  ApplySize();
  control.SetColour(Color);
  ApplyLook();
  control.SetEnabled(Enabled);
  control.SetVisible(Visible);
  control.SetPointer(Cursor == kTextPointer ? tk::Pointer::IBeam : tk::Pointer::Arrow);
  // ParentFont has no effect without a parent; the element's own Font is then used.
  control.SetFont(ParentFont && parent_ ? parent_->Font : Font);
}
