#include "toolkit/win32/control.h"

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

Win32Control::Win32Control(ControlHost& host)
    : Win32Control(host, host.OwnToolkit(), host.OwnServices(), host.Gdi()) {
  hosted_ = true;
}

Win32Control::Win32Control(ControlHost& self, Toolkit& toolkit, Services& services, GdiCache& gdi)
    : WindowObject(toolkit, services), gdi_(gdi), host_(self) {
  ResolveColours();
}

Win32Control::~Win32Control() {
  if (hosted_) host_.Unregister(*this);
  DestroyWindowNow();
}

void Win32Control::MakeStandardChild(const wchar_t* className, DWORD style, DWORD exStyle,
                                     bool beneath) {
  Register({className, style, exStyle, false, {}}, beneath);
}

void Win32Control::MakeOwnChild(const wchar_t* className, DWORD style) {
  Register({className, style, 0, true, {}}, false);
}

// Under wine every window made and every move of it is a call to the window
// server: a control made only once its settings are known is made in its
// place, with its text and style, in one call. On a window already on the
// screen a control is made at once, so that it shows as soon as it is set.
void Win32Control::Register(Recipe recipe, bool beneath) {
  beneath_ = beneath;
  recipe_ = std::move(recipe);
  creationNumber_ = host_.Register(*this);
  if (IsWindowVisible(host_.ParentWindow())) Make();
}

HWND Win32Control::Hwnd() const {
  if (recipe_) const_cast<Win32Control*>(this)->Make();
  return WindowObject::Hwnd();
}

void Win32Control::Make() {
  const Recipe recipe = std::move(*recipe_);
  recipe_.reset();
  const Rect place = host_.Scale().Map(layout_);
  const std::wstring text = ToWide(recipe.text);
  if (recipe.ownClass) {
    CreateOwnWindow(recipe.className, recipe.style, recipe.exStyle, host_.ParentWindow(), text.c_str(),
                    place);
  } else {
    CreateStandardControl(recipe.className, recipe.style, recipe.exStyle, host_.ParentWindow(),
                          text.c_str(), place);
  }
  if (!WindowObject::Hwnd()) return;
  PlaceInZOrder();
  if (font_) SetWindowFont(WindowObject::Hwnd(), font_, false);
  Made();
}

void Win32Control::PlaceInZOrder() {
  HWND window = WindowObject::Hwnd();
  // A new child window comes beneath its siblings.
  HWND above = host_.WindowAbove(*this);
  if (GetWindow(window, GW_HWNDPREV) == above) return;
  SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LONG_PTR Win32Control::CurrentStyle() const {
  return recipe_ ? recipe_->style : Style(WindowObject::Hwnd());
}

LONG_PTR Win32Control::CurrentExStyle() const {
  return recipe_ ? recipe_->exStyle : ExStyle(WindowObject::Hwnd());
}

void Win32Control::ChangeExStyleTo(LONG_PTR exStyle) {
  if (recipe_) {
    recipe_->exStyle = static_cast<DWORD>(exStyle);
    return;
  }
  if (exStyle == ExStyle(Hwnd())) return;
  ChangeExStyle(Hwnd(), exStyle);
  RecomputeFrame(Hwnd());
}

// The window's handle: window handles are significant in their low 32 bits,
// so those name the window to the elements.
std::int32_t Win32Control::Handle() const {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(Hwnd()));
}

void Win32Control::SetPosition(int left, int top) {
  layout_.left = left;
  layout_.top = top;
  ApplyLayout();
}

void Win32Control::SetSize(int width, int height) {
  SetLayoutSize({width, height});
  ApplyLayout();
}

void Win32Control::SetBounds(const Rect& bounds) {
  layout_ = bounds;
  ApplyLayout();
}

void Win32Control::ApplyLayout() {
  // A window not made yet is made in its place.
  if (recipe_) return;
  const Rect screen = host_.Scale().Map(layout_);
  // A control not yet placed stays where it was made; under wine each move
  // is a call to the window server.
  if (layout_ == Rect{} && ScreenBounds() == Rect{}) return;
  SetWindowPos(Hwnd(), nullptr, screen.left, screen.top, screen.width, screen.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Control::Bounds() const { return layout_; }

Rect Win32Control::ScreenBounds() const {
  RECT rect = WindowRect(Hwnd());
  if (Style(Hwnd()) & WS_CHILD) {
    MapWindowPoints(HWND_DESKTOP, GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Control::SetColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  ResolveColours();
  Repaint();
}

void Win32Control::ResolveColours() {
  background_ = gdi_.ColourOf(colour_);
  backgroundBrush_ = gdi_.BrushFor(background_);
  textColour_ = gdi_.TextColourOf(fontColour_, colour_);
}

void Win32Control::Repaint() const {
  // A window not on the screen is painted whole when it comes.
  if (IsMade() && IsWindowVisible(Hwnd())) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Win32Control::SetEnabled(bool on) {
  if (IsEnabled() == on) return;
  if (recipe_) {
    recipe_->style ^= WS_DISABLED;
  } else {
    EnableWindow(Hwnd(), on);
  }
}

bool Win32Control::IsEnabled() const { return (CurrentStyle() & WS_DISABLED) == 0; }

void Win32Control::SetVisible(bool on) {
  if (IsVisible() == on) return;
  if (recipe_) {
    recipe_->style ^= WS_VISIBLE;
  } else {
    ShowWindow(Hwnd(), on ? SW_SHOW : SW_HIDE);
  }
}

bool Win32Control::IsVisible() const { return (CurrentStyle() & WS_VISIBLE) != 0; }

void Win32Control::SetPointer(Pointer pointer) {
  // The system's pointers are shared and never destroyed.
  pointer_ = pointer == Pointer::IBeam ? LoadCursorW(nullptr, IDC_IBEAM) : nullptr;
}

void Win32Control::SetFont(const TFontRec& font) {
  fontDescription_ = font;
  fontColour_ = font.colour;
  textColour_ = gdi_.TextColourOf(fontColour_, colour_);
  RemakeFont();
}

void Win32Control::RemakeFont() {
  if (!fontDescription_) return;
  font_ = gdi_.FontFor(*fontDescription_, host_.Dpi());
  if (IsMade()) SetWindowFont(Hwnd(), font_, IsWindowVisible(Hwnd()));
}

void Win32Control::SetText(const std::string& text) {
  if (recipe_ && (text.empty() || KeepsTextAsGiven())) {
    // As the window would keep it: up to the first zero.
    recipe_->text = text.substr(0, text.find('\0'));
  } else {
    SetWindowTextW(Hwnd(), ToWide(text).c_str());
  }
}

std::string Win32Control::Text() const {
  return recipe_ ? recipe_->text : FromWide(WindowText(Hwnd()));
}

void Win32Control::Focus() {
  if (IsTabStop()) SetFocus(Hwnd());
}

// A window not made yet has never had the focus.
bool Win32Control::HasFocus() const {
  return IsMade() && WindowObject::Hwnd() && GetFocus() == WindowObject::Hwnd();
}

HBRUSH Win32Control::PrepareDc(HDC dc) const {
  SetTextColor(dc, textColour_);
  SetBkColor(dc, background_);
  return backgroundBrush_;
}

LRESULT Win32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      if (pointer_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(pointer_);
        return TRUE;
      }
      break;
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
  return Default(message, wParam, lParam);
}

}  // namespace tk::win32
