#include "elements/kinds/win.h"

THIWin::THIWin(ElementContext& ctx, THIWin* parent)
    // A window without a parent starts in the 3D face colour.
    : Color(parent ? parent->Color : tk::Colour::Of(tk::SystemColour::ButtonFace)),
      ctx_(ctx),
      parent_(parent) {}

THIWin::~THIWin() = default;

tk::Window& THIWin::Control() {
  if (!control_) MakeControl();
  return *control_;
}

tk::MainWindow& THIWin::HostWindow() { return parent_->HostWindow(); }

void THIWin::Init() { ApplyCommonSettings(); }

// The number the toolkit gives the control's window, made first if need be.
void THIWin::Handle(TData& out, std::uint16_t) { out = TData::Int(Control().Handle()); }

// The size the settings give, a side of 0 keeping the control's own; none
// when both are 0.
std::optional<tk::Size> THIWin::WrittenSize() {
  if (Width == 0 && Height == 0) return std::nullopt;
  const tk::Rect bounds = Control().Bounds();
  return tk::Size{Width != 0 ? Width : bounds.width, Height != 0 ? Height : bounds.height};
}

void THIWin::ApplySize() {
  if (std::optional<tk::Size> size = WrittenSize()) Control().SetSize(size->width, size->height);
}

void THIWin::ApplyCommonSettings() {
  tk::Window& control = Control();
  if (std::optional<tk::Size> size = WrittenSize()) {
    control.SetBounds({Left, Top, size->width, size->height});
  } else {
    control.SetPosition(Left, Top);
  }
  control.SetColour(Color);
  ApplyLook();
  control.SetEnabled(Enabled);
  control.SetVisible(Visible);
  control.SetPointer(Cursor == kTextPointer ? tk::Pointer::IBeam : tk::Pointer::Arrow);
  control.SetFont(ParentFont && parent_ ? parent_->Font : Font);
}
