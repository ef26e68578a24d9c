#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control_registry.h"
#include "toolkit/layout_scale.h"
#include "toolkit/win32/control.h"
#include "toolkit/win32/control_host.h"
#include "toolkit/win32/toolkit_window.h"

namespace tk::win32 {

class ApplicationWindow;

// The main window: an owned top-level window of the application window. It
// numbers its controls as they are made, makes their windows as it comes on
// the screen and moves the focus among them.
class MainWindow final : public tk::MainWindow, public ToolkitWindow, public ControlHost {
 public:
  MainWindow(Toolkit& toolkit, Services& services, GdiCache& gdi, ApplicationWindow& application);
  ~MainWindow() override;

  int CreationNumber() const override { return 0; }
  void SetText(const std::string& text) override;
  // In pixels of a 96-DPI screen, as the layout is.
  void SetPosition(int left, int top) override;
  // The place on the screen and the size in the layout, one after the other.
  void SetBounds(const Rect& bounds) override { tk::Window::SetBounds(bounds); }
  void SetVisible(bool on) override;
  void Focus() override;
  void SetIcon(const std::string& resourceName) override;
  void SetFixedBorder() override;
  void SetOpacity(int alpha) override;
  void RemoveMaximizeBox() override;
  void SetOnClose(std::function<bool()> handler) override { onClose_ = std::move(handler); }
  void SetTabOrder(const std::vector<const tk::Window*>& controls) override;
  void EnableTabNavigation() override { tabNavigation_ = true; }

  // The outer size: the client area that the layout's outer size leaves
  // inside the frame on a 96-DPI screen, mapped by the scale, in the frame
  // the window has. The window stays where it is.
  void ApplyLayout() override;
  // The layout follows the window's own font: it is scaled anew.
  void RemakeFont() override;

  // The host of the window's controls.
  Toolkit& OwnToolkit() const override { return toolkit_; }
  Services& OwnServices() const override { return services_; }
  GdiCache& Gdi() const override { return ToolkitWindow::Gdi(); }
  HWND ParentWindow() const override { return Hwnd(); }
  int Dpi() const override { return dpi_; }
  const LayoutScale& Scale() const override { return scale_; }
  int Register(Win32Control& control) override;
  void Unregister(Win32Control& control) override;
  HWND WindowAbove(const Win32Control& control) const override;
  void SetCurrent(Win32Control& control) override { controls_.SetCurrent(control); }
  bool MoveFocus(const Win32Control& from, bool backwards) override;

  // Shows the window as the message loop starts, unless it was hidden.
  void Show();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The window's own control that a notification or colour request came from.
  Win32Control* ChildOf(LPARAM lParam) const;
  bool FocusCurrent();
  // The window has moved to a monitor of another resolution: the fonts and
  // the icon are made again for it, the layout is scaled anew, and the
  // window goes to the suggested place.
  void ChangeDpi(int dpi, const RECT& suggested);
  // Takes the scale from the window's own font and places every control by
  // it.
  void Rescale();
  // Loads the icon at the size of the window's resolution and shows it.
  void ApplyIcon();
  // Makes the window of every control not made yet.
  void MakeControls();
  // The system colours have changed: every control takes its colours and
  // brush anew and is painted again.
  void ChangeColours();

  // The messages the window handles itself, one handler each; nullopt
  // leaves a message to the default handling.
  std::optional<LRESULT> HandleOwn(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnClose();
  std::optional<LRESULT> OnSysCommand(WPARAM command);
  std::optional<LRESULT> OnActivate(WPARAM state);
  std::optional<LRESULT> OnFocus();
  std::optional<LRESULT> OnPlacing(const WINDOWPOS& place);
  LRESULT OnPlaced(WPARAM wParam, LPARAM lParam);
  LRESULT OnEraseBackground(HDC dc);
  std::optional<LRESULT> OnChildCommand(WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnChildColours(HDC dc, LPARAM child);
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnSettingChange(WPARAM setting);

  ApplicationWindow& application_;
  int dpi_ = kLayoutDpi;
  LayoutScale scale_;
  std::string iconName_;
  Icon ownIcon_;
  ControlRegistry<Win32Control> controls_;
  bool tabNavigation_ = false;
  bool wanted_ = true;
  bool shown_ = false;
  // Whether the application window follows this main window.
  bool followed_ = false;
  std::function<bool()> onClose_;
};

}  // namespace tk::win32
