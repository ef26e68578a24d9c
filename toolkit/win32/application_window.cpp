#include "toolkit/win32/application_window.h"

#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"Oltero.Application";

}  // namespace

ApplicationWindow::ApplicationWindow(Toolkit& toolkit, Services& services)
    : WindowObject(toolkit, services) {
  CreateOwnWindow(kApplicationClass,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, 0, nullptr,
                  L"");
}

void ApplicationWindow::SetCaption(const std::wstring& caption) {
  SetWindowTextW(Hwnd(), caption.c_str());
}

void ApplicationWindow::SetIcon(HICON icon) {
  icon_ = icon;
  if (iconShown_) SetWindowIcon(Hwnd(), icon);
}

// Under wine each icon given to a window is converted for the window server
// at once, a good part of the start-up time; the taskbar button takes its
// icon as the message loop starts, right after the main window shows.
void ApplicationWindow::ShowIcon() {
  iconShown_ = true;
  if (icon_) SetWindowIcon(Hwnd(), icon_);
}

// The window only carries the taskbar button: it is shown without being
// activated, as the main window that it owns takes the activation when it
// comes. Activating it as well costs a round of focus changes with the
// window system at every start.
void ApplicationWindow::Show() {
  if (!IsWindowVisible(Hwnd())) ShowWindow(Hwnd(), SW_SHOWNA);
}

void ApplicationWindow::Minimise() { ShowWindow(Hwnd(), SW_MINIMIZE); }

void ApplicationWindow::Follow(HWND mainWindow) {
  if (!Hwnd() || IsIconic(Hwnd())) return;
  const RECT main = WindowRect(mainWindow);
  // The main window's top edge, with no height.
  const RECT wanted{main.left, main.top, main.right, main.top};
  const RECT now = WindowRect(Hwnd());
  if (EqualRect(&now, &wanted)) return;
  SetWindowPos(Hwnd(), nullptr, wanted.left, wanted.top, wanted.right - wanted.left, 0,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ApplicationWindow::DestroyIfClosed() {
  if (closed_) DestroyWindowNow();
}

void ApplicationWindow::Forget() {
  main_ = nullptr;
  Unbind();
}

void ApplicationWindow::FollowMinimised(bool minimised) {
  if (minimised) {
    if (!IsWindowVisible(main_)) return;
    mainHidden_ = true;
    ShowWindow(main_, SW_HIDE);
  } else if (mainHidden_) {
    mainHidden_ = false;
    ShowWindow(main_, SW_SHOW);
  }
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Close from the taskbar button ends the loop at once, past the main
      // window's close handling.
      closed_ = true;
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      if (main_ && (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED)) {
        FollowMinimised(wParam == SIZE_MINIMIZED);
      }
      break;
    case WM_SETFOCUS:
      // The application window passes the focus on to the main window.
      if (main_ && IsWindowVisible(main_) && IsWindowEnabled(main_)) {
        SetFocus(main_);
        return 0;
      }
      break;
    case WM_ENDSESSION:
      if (wParam) services_.Terminate(0);
      return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace tk::win32
