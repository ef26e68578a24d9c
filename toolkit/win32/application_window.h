#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/window_object.h"

namespace tk::win32 {

class MainWindow;

// The window that carries the taskbar button and owns the main window. It
// has no height and sits where the main window is.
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

  void Attach(MainWindow* main) { main_ = main; }
  MainWindow* Main() const { return main_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  MainWindow* main_ = nullptr;
  bool closed_ = false;
  HICON icon_ = nullptr;
  bool iconShown_ = false;
};

}  // namespace tk::win32
