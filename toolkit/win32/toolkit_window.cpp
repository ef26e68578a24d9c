#include "toolkit/win32/toolkit_window.h"

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

ToolkitWindow::ToolkitWindow(Toolkit& toolkit, Services& services, GdiCache& gdi)
    : WindowObject(toolkit, services), gdi_(gdi) {
  ResolveColours();
}

// The window goes before the brush it paints with.
ToolkitWindow::~ToolkitWindow() {
  DestroyWindowNow();
  gdi_.ReleaseBrush(background_);
}

// The window's handle: window handles are significant in their low 32 bits,
// so those name the window to the elements.
std::int32_t ToolkitWindow::Handle() const {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(Hwnd()));
}

void ToolkitWindow::SetPosition(int left, int top) {
  layout_.left = left;
  layout_.top = top;
  ApplyLayout();
}

void ToolkitWindow::SetSize(int width, int height) {
  SetLayoutSize({width, height});
  ApplyLayout();
}

void ToolkitWindow::SetBounds(const Rect& bounds) {
  layout_ = bounds;
  ApplyLayout();
}

Rect ToolkitWindow::Bounds() const { return layout_; }

void ToolkitWindow::SetColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  ResolveColours();
  Repaint();
}

// The brush of the new colour is taken before the old one is given back, so
// that a colour that stays keeps its brush.
void ToolkitWindow::ResolveColours() {
  const COLORREF background = gdi_.ColourOf(colour_);
  HBRUSH brush = gdi_.TakeBrush(background);
  if (backgroundBrush_) gdi_.ReleaseBrush(background_);
  background_ = background;
  backgroundBrush_ = brush;
  textColour_ = gdi_.TextColourOf(fontColour_, colour_);
}

void ToolkitWindow::Repaint() const {
  // A window not on the screen is painted whole when it comes.
  if (IsWindowVisible(Hwnd())) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void ToolkitWindow::SetEnabled(bool on) {
  if (IsEnabled() != on) EnableWindow(Hwnd(), on);
}

bool ToolkitWindow::IsEnabled() const { return (Style(Hwnd()) & WS_DISABLED) == 0; }

void ToolkitWindow::SetVisible(bool on) {
  if (IsVisible() != on) ShowWindow(Hwnd(), on ? SW_SHOW : SW_HIDE);
}

bool ToolkitWindow::IsVisible() const { return (Style(Hwnd()) & WS_VISIBLE) != 0; }

void ToolkitWindow::SetPointer(Pointer pointer) {
  // The system's pointers are shared and never destroyed.
  pointer_ = pointer == Pointer::IBeam ? LoadCursorW(nullptr, IDC_IBEAM) : nullptr;
}

void ToolkitWindow::SetFont(const TFontRec& font) {
  fontDescription_ = font;
  fontColour_ = font.colour;
  textColour_ = gdi_.TextColourOf(fontColour_, colour_);
  RemakeFont();
}

void ToolkitWindow::MakeFontFor(int dpi) {
  if (!fontDescription_) return;
  font_ = gdi_.FontFor(*fontDescription_, dpi);
  if (Hwnd()) SetWindowFont(Hwnd(), font_, IsWindowVisible(Hwnd()));
}

void ToolkitWindow::SetText(const std::string& text) { SetWindowTextW(Hwnd(), ToWide(text).c_str()); }

std::string ToolkitWindow::Text() const { return FromWide(WindowText(Hwnd())); }

bool ToolkitWindow::HasFocus() const { return Hwnd() && GetFocus() == Hwnd(); }

HBRUSH ToolkitWindow::PrepareDc(HDC dc) const {
  SetTextColor(dc, textColour_);
  SetBkColor(dc, background_);
  return backgroundBrush_;
}

LRESULT ToolkitWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && pointer_ && LOWORD(lParam) == HTCLIENT) {
    SetCursor(pointer_);
    return TRUE;
  }
  return Default(message, wParam, lParam);
}

}  // namespace tk::win32
