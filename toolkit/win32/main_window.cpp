#include "toolkit/win32/main_window.h"

#include <algorithm>
#include <iterator>

#include "toolkit/win32/application_window.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kMainWindowClass[] = L"Oltero.Window";

// The main window before its border is set: a sizeable window with a
// caption, the system menu and both boxes.
constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

MainWindow::MainWindow(Toolkit& toolkit, Services& services, GdiCache& gdi,
                       ApplicationWindow& application)
    : ToolkitWindow(toolkit, services, gdi), application_(application) {
  CreateOwnWindow(kMainWindowClass, kMainWindowStyle, 0, application_.Hwnd(), L"");
  dpi_ = WindowDpi(Hwnd());
  // Until the window has its font, the layout follows the resolution alone.
  scale_ = LayoutScale::ForDpi(dpi_);
  followed_ = !application_.Main();
  if (followed_) application_.Attach(Hwnd());
}

MainWindow::~MainWindow() {
  if (followed_) application_.Attach(nullptr);
}

void MainWindow::SetText(const std::string& text) {
  ToolkitWindow::SetText(text);
  application_.SetCaption(ToWide(text));
}

void MainWindow::SetPosition(int left, int top) {
  ToolkitWindow::SetPosition(left, top);
  const LayoutScale screen = LayoutScale::ForDpi(dpi_);
  MoveTo(Hwnd(), screen.X(left), screen.Y(top));
}

void MainWindow::ApplyLayout() {
  const Rect& layout = Layout();
  if (layout.width <= 0 && layout.height <= 0) return;
  const WindowSize size = SizeFor({layout.width, layout.height}, static_cast<DWORD>(Style(Hwnd())),
                                  static_cast<DWORD>(ExStyle(Hwnd())), scale_, dpi_);
  Resize(Hwnd(), size.outer.width, size.outer.height);
  // Where the window system draws another frame than the one of the
  // window's resolution (as for a window it has not moved to a monitor of
  // that resolution), the outer size is corrected by the difference once.
  const RECT got = ClientRect(Hwnd());
  if (got.right == size.client.width && got.bottom == size.client.height) return;
  Resize(Hwnd(), size.outer.width + size.client.width - got.right,
         size.outer.height + size.client.height - got.bottom);
}

void MainWindow::RemakeFont() {
  MakeFontFor(dpi_);
  Rescale();
}

void MainWindow::Rescale() {
  if (HFONT font = CurrentFont()) {
    ScreenDc dc;
    Selection selection(dc.Get(), font);
    scale_ = LayoutScale::ForFont(UnitsOf(dc.Get()));
  } else {
    scale_ = LayoutScale::ForDpi(dpi_);
  }
  ApplyLayout();
  for (Win32Control* control : controls_.Controls()) control->ApplyLayout();
}

void MainWindow::ChangeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  for (Win32Control* control : controls_.Controls()) control->RemakeFont();
  RemakeFont();
  ApplyIcon();
  MoveTo(Hwnd(), suggested.left, suggested.top);
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

void MainWindow::SetVisible(bool on) {
  wanted_ = on;
  if (!on) {
    ShowWindow(Hwnd(), SW_HIDE);
  } else if (shown_) {
    ShowWindow(Hwnd(), SW_SHOW);
  }
}

void MainWindow::Focus() { SetFocus(Hwnd()); }

void MainWindow::Show() {
  shown_ = true;
  if (wanted_) ShowWindow(Hwnd(), SW_SHOWNORMAL);
}

void MainWindow::SetIcon(const std::string& resourceName) {
  iconName_ = resourceName;
  ApplyIcon();
}

void MainWindow::ApplyIcon() {
  if (iconName_.empty()) return;
  Icon own;
  HICON icon = IconFor(ToWide(iconName_), dpi_, own);
  SetWindowIcon(Hwnd(), icon);
  application_.SetIcon(icon);
  // The icon it replaces goes only now that no window shows it.
  ownIcon_ = std::move(own);
}

void MainWindow::SetFixedBorder() {
  constexpr LONG_PTR kFrameBits = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  constexpr LONG_PTR kExFrameBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
  ChangeStyle(Hwnd(), (Style(Hwnd()) & ~kFrameBits) | WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  // Windows sets WS_EX_WINDOWEDGE again on every window with a caption.
  ChangeExStyle(Hwnd(), ExStyle(Hwnd()) & ~kExFrameBits);
  RecomputeFrame(Hwnd());
}

void MainWindow::SetOpacity(int alpha) {
  if (alpha < 255) {
    ChangeExStyle(Hwnd(), ExStyle(Hwnd()) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(Hwnd(), 0, static_cast<BYTE>(std::max(alpha, 0)), LWA_ALPHA);
  } else {
    ChangeExStyle(Hwnd(), ExStyle(Hwnd()) & ~WS_EX_LAYERED);
  }
}

void MainWindow::RemoveMaximizeBox() {
  ChangeStyle(Hwnd(), Style(Hwnd()) & ~WS_MAXIMIZEBOX);
  DrawMenuBar(Hwnd());
}

int MainWindow::Register(Win32Control& control) { return controls_.Register(control); }

void MainWindow::Unregister(Win32Control& control) { controls_.Unregister(control); }

HWND MainWindow::WindowAbove(const Win32Control& control) const {
  const Win32Control* above =
      controls_.Above(control, [](const Win32Control& standing) { return standing.Hwnd() != nullptr; });
  return above ? above->Hwnd() : nullptr;
}

// In the order the windows stand, from the top: a new child window comes
// beneath the ones made before it, so that each lands in its place.
void MainWindow::MakeControls() {
  for (Win32Control* control : controls_.InZOrder()) control->Make();
}

void MainWindow::SetTabOrder(const std::vector<const tk::Window*>& controls) {
  std::vector<const Win32Control*> own;
  own.reserve(controls.size());
  for (const tk::Window* control : controls) {
    if (const auto* win32 = dynamic_cast<const Win32Control*>(control)) own.push_back(win32);
  }
  controls_.SetTabOrder(own);
}

bool MainWindow::MoveFocus(const Win32Control& from, bool backwards) {
  if (!tabNavigation_) return false;
  const Win32Control* next = controls_.NextTabStop(from, backwards, [](const Win32Control& stop) {
    return IsWindowVisible(stop.Hwnd()) && IsWindowEnabled(stop.Hwnd());
  });
  if (next) SetFocus(next->Hwnd());
  return true;
}

Win32Control* MainWindow::ChildOf(LPARAM lParam) const {
  auto* control = dynamic_cast<Win32Control*>(BoundTo(reinterpret_cast<HWND>(lParam)));
  return control && &control->Host() == this ? control : nullptr;
}

bool MainWindow::FocusCurrent() {
  const Win32Control* current = controls_.Current();
  if (!current || !current->Hwnd()) return false;
  SetFocus(current->Hwnd());
  return true;
}

void MainWindow::ChangeColours() {
  ResolveColours();
  for (Win32Control* control : controls_.Controls()) control->ResolveColours();
  RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const std::optional<LRESULT> handled = HandleOwn(message, wParam, lParam);
  return handled ? *handled : ToolkitWindow::HandleMessage(message, wParam, lParam);
}

std::optional<LRESULT> MainWindow::HandleOwn(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      return OnClose();
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam);
    case WM_ACTIVATE:
      return OnActivate(wParam);
    case WM_SETFOCUS:
      return OnFocus();
    case WM_WINDOWPOSCHANGING:
      return OnPlacing(*reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGED:
      return OnPlaced(wParam, lParam);
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      return OnChildCommand(wParam, lParam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return OnChildColours(reinterpret_cast<HDC>(wParam), lParam);
    case WM_DPICHANGED:
      return OnDpiChanged(wParam, lParam);
    case WM_SYSCOLORCHANGE:
      ChangeColours();
      return 0;
    case WM_SETTINGCHANGE:
      return OnSettingChange(wParam);
  }
  return std::nullopt;
}

// An accepted close ends the message loop; the window stays until its
// element destroys it, and the application window it belongs to until the
// process ends.
LRESULT MainWindow::OnClose() {
  if (onClose_ && !onClose_()) return 0;
  if (followed_) application_.Forget();
  PostQuitMessage(0);
  return 0;
}

std::optional<LRESULT> MainWindow::OnSysCommand(WPARAM command) {
  if ((command & 0xFFF0) != SC_MINIMIZE) return std::nullopt;
  application_.Minimise();
  return 0;
}

std::optional<LRESULT> MainWindow::OnActivate(WPARAM state) {
  const bool activated = LOWORD(state) != WA_INACTIVE && !HIWORD(state);
  if (activated && FocusCurrent()) return 0;
  return std::nullopt;
}

std::optional<LRESULT> MainWindow::OnFocus() {
  if (FocusCurrent()) return 0;
  return std::nullopt;
}

// However the window comes on the screen, its controls come with it.
std::optional<LRESULT> MainWindow::OnPlacing(const WINDOWPOS& place) {
  if (place.flags & SWP_SHOWWINDOW) MakeControls();
  return std::nullopt;
}

// While the window is off the screen the application window stays; it
// follows as the window shows.
LRESULT MainWindow::OnPlaced(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(WM_WINDOWPOSCHANGED, wParam, lParam);
  if (IsWindowVisible(Hwnd())) application_.Follow(Hwnd());
  return result;
}

LRESULT MainWindow::OnEraseBackground(HDC dc) {
  const RECT client = ClientRect(Hwnd());
  FillRect(dc, &client, BackgroundBrush());
  return 1;
}

std::optional<LRESULT> MainWindow::OnChildCommand(WPARAM wParam, LPARAM lParam) {
  Win32Control* child = ChildOf(lParam);
  if (!child) return std::nullopt;
  child->OnCommand(HIWORD(wParam));
  return 0;
}

std::optional<LRESULT> MainWindow::OnChildColours(HDC dc, LPARAM child) {
  Win32Control* control = ChildOf(child);
  HBRUSH brush = control ? control->PrepareDc(dc) : nullptr;
  if (!brush) return std::nullopt;
  return reinterpret_cast<LRESULT>(brush);
}

LRESULT MainWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
  return 0;
}

// Switching high contrast on or off changes the system colours too.
std::optional<LRESULT> MainWindow::OnSettingChange(WPARAM setting) {
  if (setting == SPI_SETHIGHCONTRAST) ChangeColours();
  return std::nullopt;
}

}  // namespace tk::win32
