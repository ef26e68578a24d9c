#include "toolkit/win32/control.h"

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

Win32Control::Win32Control(ControlHost& host)
    : ToolkitWindow(host.OwnToolkit(), host.OwnServices(), host.Gdi()), host_(host) {}

Win32Control::~Win32Control() {
  host_.Unregister(*this);
  DestroyWindowNow();
}

void Win32Control::RegisterStandardChild(const wchar_t* className, DWORD style, DWORD exStyle) {
  Register({className, style, exStyle, false, {}, {}});
}

void Win32Control::RegisterOwnChild(const wchar_t* className, DWORD style) {
  Register({className, style, 0, true, {}, {}});
}

// Under wine every window made and every move of it is a call to the window
// server: a control made only once its settings are known is made in its
// place, with its text and style, in one call.
void Win32Control::Register(Held held) {
  held_ = std::move(held);
  creationNumber_ = host_.Register(*this);
  if (IsWindowVisible(host_.ParentWindow())) Make();
}

void Win32Control::Make() {
  if (!held_) return;
  const Held held = std::move(*held_);
  held_.reset();
  const Rect place = host_.Scale().Map(Layout());
  const std::wstring text = ToWide(held.text);
  if (held.ownClass) {
    CreateOwnWindow(held.className, held.style, held.exStyle, host_.ParentWindow(), text.c_str(),
                    place);
  } else {
    CreateStandardControl(held.className, held.style, held.exStyle, host_.ParentWindow(),
                          text.c_str(), place);
  }
  if (!Hwnd()) return;
  PlaceInZOrder();
  if (CurrentFont()) SetWindowFont(Hwnd(), CurrentFont(), false);
  Made(held);
}

void Win32Control::PlaceInZOrder() {
  HWND window = Hwnd();
  // A new child window comes beneath its siblings.
  HWND above = host_.WindowAbove(*this);
  if (GetWindow(window, GW_HWNDPREV) == above) return;
  SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LONG_PTR Win32Control::CurrentStyle() const { return held_ ? held_->style : Style(Hwnd()); }

LONG_PTR Win32Control::CurrentExStyle() const {
  return held_ ? held_->exStyle : ExStyle(Hwnd());
}

void Win32Control::ChangeExStyleTo(LONG_PTR exStyle) {
  if (held_) {
    held_->exStyle = static_cast<DWORD>(exStyle);
  } else if (exStyle != ExStyle(Hwnd())) {
    ChangeExStyle(Hwnd(), exStyle);
    RecomputeFrame(Hwnd());
  }
}

void Win32Control::HoldStyleBit(DWORD bit, bool on) {
  held_->style = on ? held_->style | bit : held_->style & ~bit;
}

void Win32Control::SetEnabled(bool on) {
  if (held_) {
    HoldStyleBit(WS_DISABLED, !on);
  } else {
    ToolkitWindow::SetEnabled(on);
  }
}

bool Win32Control::IsEnabled() const { return (CurrentStyle() & WS_DISABLED) == 0; }

void Win32Control::SetVisible(bool on) {
  if (held_) {
    HoldStyleBit(WS_VISIBLE, on);
  } else {
    ToolkitWindow::SetVisible(on);
  }
}

bool Win32Control::IsVisible() const { return (CurrentStyle() & WS_VISIBLE) != 0; }

void Win32Control::SetText(const std::string& text) {
  if (Held* held = Unmade()) {
    held->text = AsKept(text);
  } else {
    ToolkitWindow::SetText(text);
  }
}

std::string Win32Control::Text() const { return held_ ? held_->text : ToolkitWindow::Text(); }

void Win32Control::Focus() {
  if (!IsTabStop()) return;
  if (Hwnd()) {
    SetFocus(Hwnd());
  } else {
    host_.SetCurrent(*this);
  }
}

void Win32Control::ApplyLayout() {
  // A control not made yet is made in its place.
  if (!Hwnd()) return;
  const Rect screen = host_.Scale().Map(Layout());
  // A control not yet placed stays where it was made; under wine each move
  // is a call to the window server.
  if (Layout() == Rect{} && ScreenBounds() == Rect{}) return;
  SetWindowPos(Hwnd(), nullptr, screen.left, screen.top, screen.width, screen.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Control::ScreenBounds() const {
  RECT rect = WindowRect(Hwnd());
  MapWindowPoints(HWND_DESKTOP, GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

LRESULT Win32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      // Tab and Shift+Tab without Ctrl or Alt move the focus; the Tab
      // character is never typed into the control.
      if (IsTabStop() && wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
          GetKeyState(VK_MENU) >= 0 && host_.MoveFocus(*this, GetKeyState(VK_SHIFT) < 0)) {
        return 0;
      }
      break;
    case WM_CHAR:
      if (IsTabStop() && wParam == L'\t') return 0;
      break;
    case WM_SETFOCUS:
      if (IsTabStop()) host_.SetCurrent(*this);
      break;
  }
  return ToolkitWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tk::win32
