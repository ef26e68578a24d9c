#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "elements/toolkit/toolkit.h"
#include "elements/toolkit/win32/handles.h"
#include "elements/toolkit/win32/window_object.h"

namespace tk::win32 {

class MainWindow;

// What every kind of control shares: its window, place, colours, font, text,
// pointer and focus, and Tab navigation for the kinds that are tab stops.
// Operations of other kinds are ignored.
class Win32Control : public Control, public WindowObject {
 public:
  ControlKind Kind() const override { return kind_; }
  std::intptr_t Handle() const override { return reinterpret_cast<std::intptr_t>(Hwnd()); }
  int CreationNumber() const override { return creationNumber_; }

  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  Rect Bounds() const override;
  void SetColour(Colour colour) override;
  void SetEdge3D(bool on) override;
  void SetTransparent(bool) override {}
  void SetEnabled(bool on) override;
  void SetVisible(bool on) override;
  bool IsVisible() const override;
  void SetPointer(Pointer pointer) override;
  void SetFont(const TFontRec& font) override;
  // No control shows a tooltip.
  void SetHint(const std::string&) override {}

  void SetText(const std::string& text) override;
  std::string Text() const override;
  Size MeasureText(const std::string& text) const override;

  void Focus() override;
  bool HasFocus() const override;

  void SetOnChange(std::function<void()>) override {}
  void SetTextLimit(int) override {}
  void SetOnClick(std::function<void()>) override {}
  void SetDropDownWidth(int) override {}
  void ClearItems() override {}
  void AddItem(const std::string&) override {}
  int ItemCount() const override { return 0; }
  std::string Item(int) const override { return {}; }
  int Selected() const override { return -1; }
  void Select(int) override {}
  void SetPanelLook(const PanelLook&) override {}
  void SetIcon(const std::string&) override {}
  void SetBorderStyle(int) override {}
  void SetOpacity(int) override {}
  void SetOnClose(std::function<bool()>) override {}
  void EnableTabNavigation() override {}

  MainWindow& Window() const { return window_; }
  // Buttons, edit boxes and lists; labels, panels and the window are not.
  bool IsTabStop() const;

  // A notification that the control sent to its parent in WM_COMMAND.
  virtual void OnCommand(int) {}
  // Readies the device context that the control draws itself with (in
  // reply to a WM_CTLCOLOR message) and gives its background brush.
  virtual HBRUSH PrepareDc(HDC dc) const;

 protected:
  // `window` is the main window the control belongs to; a main window passes
  // itself.
  Win32Control(Toolkit& toolkit, ControlKind kind, MainWindow& window);
  ~Win32Control() override;

  // A child control of `parent`, of a standard class or of the toolkit's
  // own, numbered by its main window as it is made.
  void MakeStandardChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent);
  void MakeOwnChild(const wchar_t* className, DWORD style, HWND parent);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  COLORREF Background() const { return background_; }
  HBRUSH BackgroundBrush() const { return backgroundBrush_.Get(); }

 private:
  // Puts a new control above the ones made before it, and a label beneath
  // them all: where a label overlaps a control, the control takes the mouse
  // and the label, clipped by it, never paints over it.
  void Stack();

  ControlKind kind_;
  MainWindow& window_;
  int creationNumber_ = 0;
  COLORREF background_;
  Brush backgroundBrush_;
  COLORREF textColour_ = RGB(0, 0, 0);
  Font font_;
  // Null: the class's own pointer.
  HCURSOR pointer_ = nullptr;
};

class Label final : public Win32Control {
 public:
  Label(Toolkit& toolkit, MainWindow& window, HWND parent);
  void SetTransparent(bool on) override { transparent_ = on; }
  HBRUSH PrepareDc(HDC dc) const override;

 private:
  bool transparent_ = false;
};

class Edit final : public Win32Control {
 public:
  Edit(Toolkit& toolkit, MainWindow& window, HWND parent, const CreateOptions& options);
  void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }
  void SetTextLimit(int limit) override;
  void OnCommand(int code) override;

 private:
  std::function<void()> onChange_;
};

class ComboBox final : public Win32Control {
 public:
  ComboBox(Toolkit& toolkit, MainWindow& window, HWND parent, const CreateOptions& options);
  // The combo box draws its own sunken edge.
  void SetEdge3D(bool) override {}
  void SetSize(int width, int height) override;
  void SetFont(const TFontRec& font) override;
  void SetTextLimit(int limit) override;
  void SetDropDownWidth(int width) override;
  void ClearItems() override;
  void AddItem(const std::string& item) override;
  int ItemCount() const override;
  std::string Item(int index) const override;
  int Selected() const override;
  void Select(int index) override;
  void OnCommand(int code) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Gives the list, closed part and opened part together, the height of
  // h * (n + 1) + 2 for a closed height h and n items, n kept within 1 to 8.
  void FitDroppedHeight();
  // Sizes the selection field so that the closed list is as high as it was
  // made, whatever height the window system derives from the font.
  void KeepClosedHeight();

  int closedHeight_ = 0;
};

class Button final : public Win32Control {
 public:
  Button(Toolkit& toolkit, MainWindow& window, HWND parent);
  void SetOnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  void OnCommand(int code) override;

 private:
  std::function<void()> onClick_;
};

// A bevelled panel of the toolkit's own class.
class Panel final : public Win32Control {
 public:
  Panel(Toolkit& toolkit, MainWindow& window, HWND parent);
  void SetPanelLook(const PanelLook& look) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  PanelLook look_;
};

class ApplicationWindow;

// The main window: an owned top-level window of the application window. It
// numbers its controls as they are made and moves the focus among them.
class MainWindow final : public Win32Control {
 public:
  MainWindow(Toolkit& toolkit, ApplicationWindow& application);
  ~MainWindow() override;

  void SetText(const std::string& text) override;
  void SetVisible(bool on) override;
  void SetIcon(const std::string& resourceName) override;
  void SetBorderStyle(int style) override;
  void SetOpacity(int alpha) override;
  void SetOnClose(std::function<bool()> handler) override { onClose_ = std::move(handler); }
  void EnableTabNavigation() override { tabNavigation_ = true; }

  // Shows the window as the message loop starts, unless it was hidden.
  void Show();
  // Hidden while the application is minimised, shown again when it returns.
  void FollowApplication(bool minimised);

  // Gives a control made on this window its creation number.
  int Register(Win32Control& control);
  void Unregister(Win32Control& control);
  // The control that got the focus becomes the one that the window gives
  // the focus to when it is activated.
  void SetCurrent(Win32Control& control) { current_ = &control; }
  // Tab from `from`; false while Tab navigation is off.
  bool MoveFocus(const Win32Control& from, bool backwards);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The window's own control that a notification or colour request came from.
  Win32Control* ChildOf(LPARAM lParam) const;
  bool FocusCurrent();

  ApplicationWindow& application_;
  std::vector<Win32Control*> controls_;
  int lastNumber_ = 0;
  Win32Control* current_ = nullptr;
  bool tabNavigation_ = false;
  bool wanted_ = true;
  bool shown_ = false;
  bool hiddenWithApplication_ = false;
  std::function<bool()> onClose_;
};

// The window that carries the taskbar button and owns the main window. It
// has no height and sits where the main window is.
class ApplicationWindow final : public WindowObject {
 public:
  explicit ApplicationWindow(Toolkit& toolkit);

  void SetCaption(const std::wstring& caption);
  void SetIcon(HICON icon);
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
};

}  // namespace tk::win32
