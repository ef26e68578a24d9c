#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/window_object.h"

namespace tk::win32 {

// The window that carries the taskbar button and owns the main window. It
// has no height and sits where the main window is; it knows the main window
// only by its window: it hides it while the application is minimised and
// passes the focus on to it.
class ApplicationWindow final : public WindowObject {
 public:
  ApplicationWindow(Toolkit& toolkit, Services& services);

  void SetCaption(const std::wstring& caption);
  // The taskbar button's icon; until ShowIcon it is only kept.
  void SetIcon(HICON icon);
  void ShowIcon();
  void Show();
  void Minimise();
  // Takes the main window's position and width.
  void Follow(HWND mainWindow);
  // Destroys the window, and with it the main window, if the quit came from
  // the application window's own Close.
  void DestroyIfClosed();
  // Leaves the window to the end of the process, which takes it with the
  // rest: the main window's accepted close ends the program, and hiding the
  // window first would only cost time (under wine without a window manager,
  // 2 s of waiting for one to answer).
  void Forget();

  // The window of the main window it owns: the first one made while it
  // lives, until that one goes; null for none.
  void Attach(HWND main) { main_ = main; }
  HWND Main() const { return main_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The main window is hidden while the application is minimised, and
  // shown again when it returns.
  void FollowMinimised(bool minimised);

  HWND main_ = nullptr;
  bool mainHidden_ = false;
  bool closed_ = false;
  HICON icon_ = nullptr;
  bool iconShown_ = false;
};

}  // namespace tk::win32
