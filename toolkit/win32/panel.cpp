#include "toolkit/win32/panel.h"

#include "toolkit/panel_paint.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kPanelClass[] = L"Oltero.Panel";

}  // namespace

Panel::Panel(ControlHost& host) : Win32Control(host) {
  RegisterOwnChild(kPanelClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
}

void Panel::SetLook(const PanelLook& look) {
  look_ = look;
  Repaint();
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the painting covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

void Panel::Paint() {
  PaintDc dc(Hwnd());
  RECT client = ClientRect(Hwnd());
  // The lines of the bevels and the border grow with the layout.
  PanelLook look = look_;
  look.bevelWidth = Host().Scale().Thickness(look.bevelWidth);
  look.borderWidth = Host().Scale().Thickness(look.borderWidth);
  PanelPainting painting = PaintPanel(client.right, client.bottom, look);
  for (const PaintLine& line : painting.lines) {
    COLORREF colour = line.colour == PaintColour::Highlight
                          ? Gdi().ReadSystemColour(COLOR_BTNHIGHLIGHT)
                      : line.colour == PaintColour::Shadow ? Gdi().ReadSystemColour(COLOR_BTNSHADOW)
                                                           : Background();
    Pen pen(CreatePen(PS_SOLID, 1, colour));
    Selection selection(dc.Get(), pen.Get());
    POINT points[3];
    for (int k = 0; k < 3; ++k) points[k] = {line.points[k].x, line.points[k].y};
    Polyline(dc.Get(), points, 3);
  }
  const Rect& fill = painting.fill;
  RECT inner{fill.left, fill.top, fill.left + fill.width, fill.top + fill.height};
  FillRect(dc.Get(), &inner, BackgroundBrush());
}

}  // namespace tk::win32
