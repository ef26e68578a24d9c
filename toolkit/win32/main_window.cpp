#include "toolkit/win32/main_window.h"

#include <algorithm>
#include <iterator>

#include "toolkit/tab_order.h"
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
    : Win32Control(*this, toolkit, services, gdi), application_(application) {
  CreateOwnWindow(kMainWindowClass, kMainWindowStyle, 0, application_.Hwnd(), L"");
  dpi_ = WindowDpi(Hwnd());
  // Until the window has its font, the layout follows the resolution alone.
  scale_ = LayoutScale::ForDpi(dpi_);
  if (!application_.Main()) application_.Attach(this);
}

MainWindow::~MainWindow() {
  if (application_.Main() == this) application_.Attach(nullptr);
}

void MainWindow::SetText(const std::string& text) {
  Win32Control::SetText(text);
  application_.SetCaption(ToWide(text));
}

void MainWindow::SetPosition(int left, int top) {
  Win32Control::SetPosition(left, top);
  const LayoutScale screen = LayoutScale::ForDpi(dpi_);
  MoveTo(Hwnd(), screen.X(left), screen.Y(top));
}

void MainWindow::ApplyLayout() {
  const Rect& layout = Layout();
  if (layout.width <= 0 && layout.height <= 0) return;
  const DWORD style = static_cast<DWORD>(Style(Hwnd()));
  const DWORD exStyle = static_cast<DWORD>(ExStyle(Hwnd()));
  const RECT layoutFrame = FrameFor(style, exStyle, kLayoutDpi);
  const Size client = scale_.MapSize({layout.width - (layoutFrame.right - layoutFrame.left),
                                      layout.height - (layoutFrame.bottom - layoutFrame.top)});
  const RECT frame = FrameFor(style, exStyle, dpi_);
  int width = client.width + (frame.right - frame.left);
  int height = client.height + (frame.bottom - frame.top);
  Resize(Hwnd(), width, height);
  // Where the window system draws another frame than the one of the
  // window's resolution (as for a window it has not moved to a monitor of
  // that resolution), the outer size is corrected by the difference once.
  const RECT got = ClientRect(Hwnd());
  if (got.right == client.width && got.bottom == client.height) return;
  width += client.width - got.right;
  height += client.height - got.bottom;
  Resize(Hwnd(), width, height);
}

void MainWindow::RemakeFont() {
  Win32Control::RemakeFont();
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
  for (Win32Control* control : controls_) control->ApplyLayout();
}

void MainWindow::ChangeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  for (Win32Control* control : controls_) control->RemakeFont();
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

void MainWindow::FollowApplication(bool minimised) {
  if (minimised) {
    if (!IsWindowVisible(Hwnd())) return;
    hiddenWithApplication_ = true;
    ShowWindow(Hwnd(), SW_HIDE);
  } else if (hiddenWithApplication_) {
    hiddenWithApplication_ = false;
    ShowWindow(Hwnd(), SW_SHOW);
  }
}

void MainWindow::SetIcon(const std::string& resourceName) {
  iconName_ = resourceName;
  ApplyIcon();
}

void MainWindow::ApplyIcon() {
  if (iconName_.empty()) return;
  const std::wstring name = ToWide(iconName_);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const int width = SystemMetric(SM_CXICON, dpi_), height = SystemMetric(SM_CYICON, dpi_);
  // Icons loaded by LoadIcon, at the system's own size, are shared and never
  // destroyed; one of another monitor's size is the window's own.
  Icon own;
  HICON icon = nullptr;
  if (width == GetSystemMetrics(SM_CXICON) && height == GetSystemMetrics(SM_CYICON)) {
    icon = LoadIconW(instance, name.c_str());
  } else {
    own = Icon(static_cast<HICON>(LoadImageW(instance, name.c_str(), IMAGE_ICON, width, height, 0)));
    icon = own.Get();
  }
  if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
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

int MainWindow::Register(Win32Control& control) {
  controls_.push_back(&control);
  if (!current_ && control.IsTabStop()) current_ = &control;
  return ++lastNumber_;
}

void MainWindow::Unregister(Win32Control& control) {
  std::erase(controls_, &control);
  if (current_ == &control) current_ = nullptr;
}

// The order is the one the windows would have if each had been made with
// its control: every control above the ones numbered before it, and the
// labels beneath all the others, each beneath the labels numbered before it.
HWND MainWindow::WindowAbove(const Win32Control& control) const {
  const auto madeWith = [&](bool beneath) {
    return [&control, beneath](const Win32Control* other) {
      return other != &control && other->IsBeneath() == beneath && other->IsMade() &&
             other->Hwnd();
    };
  };
  const auto windowOf = [](auto found, auto end) {
    return found != end ? (*found)->Hwnd() : nullptr;
  };
  const auto at = std::find(controls_.begin(), controls_.end(), &control);
  if (at == controls_.end()) return nullptr;
  if (!control.IsBeneath()) {
    // The first control numbered after it.
    return windowOf(std::find_if(at + 1, controls_.end(), madeWith(false)), controls_.end());
  }
  // The last label numbered before it, or else the lowest of the others.
  const auto label = std::find_if(std::make_reverse_iterator(at), controls_.rend(), madeWith(true));
  if (label != controls_.rend()) return (*label)->Hwnd();
  return windowOf(std::find_if(controls_.begin(), controls_.end(), madeWith(false)),
                  controls_.end());
}

// In the order the windows stand, from the top: a new child window comes
// beneath the ones made before it, so that most need no move into place.
void MainWindow::MakeControls() {
  std::vector<Win32Control*> order;
  order.reserve(controls_.size());
  std::copy_if(controls_.rbegin(), controls_.rend(), std::back_inserter(order),
               [](const Win32Control* control) { return !control->IsBeneath(); });
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(order),
               [](const Win32Control* control) { return control->IsBeneath(); });
  for (Win32Control* control : order) control->Hwnd();
}

bool MainWindow::MoveFocus(const Win32Control& from, bool backwards) {
  if (!tabNavigation_) return false;
  std::vector<TabStop> stops;
  stops.reserve(controls_.size());
  for (const Win32Control* control : controls_) {
    HWND window = control->Hwnd();
    stops.push_back({control->CreationNumber(),
                     control->IsTabStop() && IsWindowVisible(window) && IsWindowEnabled(window)});
  }
  int next = NextTabStop(stops, from.CreationNumber(), backwards);
  if (next >= 0) SetFocus(controls_[next]->Hwnd());
  return true;
}

Win32Control* MainWindow::ChildOf(LPARAM lParam) const {
  auto* control = dynamic_cast<Win32Control*>(BoundTo(reinterpret_cast<HWND>(lParam)));
  return control && control != this && &control->Host() == this ? control : nullptr;
}

bool MainWindow::FocusCurrent() {
  if (!current_ || !current_->Hwnd()) return false;
  SetFocus(current_->Hwnd());
  return true;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // An accepted close ends the message loop; the window stays until its
      // element destroys it.
      if (!onClose_ || onClose_()) PostQuitMessage(0);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        application_.Minimise();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && FocusCurrent()) return 0;
      break;
    case WM_SETFOCUS:
      if (FocusCurrent()) return 0;
      break;
    case WM_WINDOWPOSCHANGING:
      // However the window comes on the screen, its controls come with it.
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) MakeControls();
      break;
    case WM_WINDOWPOSCHANGED: {
      LRESULT result = Default(message, wParam, lParam);
      // While the window is off the screen the application window stays; it
      // follows as the window shows.
      if (IsWindowVisible(Hwnd())) application_.Follow(Hwnd());
      return result;
    }
    case WM_ERASEBKGND: {
      RECT client = ClientRect(Hwnd());
      FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrush());
      return 1;
    }
    case WM_COMMAND:
      if (Win32Control* child = ChildOf(lParam)) {
        child->OnCommand(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (Win32Control* child = ChildOf(lParam)) {
        if (HBRUSH brush = child->PrepareDc(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ENDSESSION:
      if (wParam) services_.Terminate(0);
      return 0;
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

}  // namespace tk::win32
