#include "toolkit/win32/label.h"

#include "toolkit/win32/handles.h"
#include "toolkit/win32/wide_text.h"

namespace tk::win32 {

Label::Label(ControlHost& host) : Win32Control(host) {
  RegisterStandardChild(L"STATIC", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT, 0);
}

void Label::SetTransparent(bool on) {
  transparent_ = on;
  Repaint();
}

Size Label::MeasureText(const std::string& text) const {
  ScreenDc dc;
  HGDIOBJ font = CurrentFont() ? CurrentFont() : GetStockObject(SYSTEM_FONT);
  Selection selection(dc.Get(), font);
  std::wstring wide = ToWide(text);
  SIZE extent{};
  GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
  return {extent.cx, extent.cy};
}

void Label::FitToText() {
  fitted_ = true;
  ApplyLayout();
}

// Only a control of the same window that stands above the labels: a box, a
// list, a button or a panel.
void Label::SetNamedControl(const tk::Window& control) {
  const auto* named = dynamic_cast<const Win32Control*>(&control);
  if (!named || named->StackingFacts().beneath || &named->Host() != &Host()) return;
  namedNumber_ = named->CreationNumber();
  if (Hwnd()) PlaceInZOrder();
}

void Label::SetSize(int width, int height) {
  fitted_ = false;
  Win32Control::SetSize(width, height);
}

void Label::SetBounds(const Rect& bounds) {
  fitted_ = false;
  Win32Control::SetBounds(bounds);
}

void Label::SetText(const std::string& text) {
  Win32Control::SetText(text);
  if (fitted_) ApplyLayout();
}

void Label::RemakeFont() {
  Win32Control::RemakeFont();
  if (fitted_) ApplyLayout();
}

void Label::ApplyLayout() {
  if (fitted_) Fit();
  Win32Control::ApplyLayout();
}

void Label::Fit() {
  const Size extent = MeasureText(Text());
  const LayoutScale& scale = Host().Scale();
  SetLayoutSize({scale.LayoutWidth(extent.width) + 1, scale.LayoutHeight(extent.height) + 1});
}

HBRUSH Label::PrepareDc(HDC dc) const {
  HBRUSH brush = Win32Control::PrepareDc(dc);
  if (!transparent_) return brush;
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

}  // namespace tk::win32
