#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "toolkit/toolkit.h"
#include "toolkit/win32/control_host.h"
#include "toolkit/win32/toolkit_window.h"
#include "toolkit/z_order.h"

namespace tk::win32 {

// A control on a host window: numbered by the host as it is made, with
// Tab navigation for the kinds that are tab stops. Its window is made in
// one place, EnsureWindow: when a setting needs it, or as the host shows
// its controls; until then the settings that have a place before the window
// are held in one value, and each setting below reads and writes that value
// or the window.
class Win32Control : public ToolkitWindow {
 public:
  int CreationNumber() const override { return creationNumber_; }
  void SetEnabled(bool on) override;
  bool IsEnabled() const override;
  void SetVisible(bool on) override;
  bool IsVisible() const override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  std::int32_t Handle() const override;
  void Focus() override;

  // The window the control sits on.
  ControlHost& Host() const { return host_; }

  // Makes the control's window now, if it is not made yet, in its place in
  // the layout, with the settings held for it; gives the window.
  HWND EnsureWindow() const;
  // Buttons, edit boxes and lists; labels and panels are not.
  virtual bool IsTabStop() const { return false; }
  // What decides where the control's window stands among its siblings; a
  // label's are its own.
  virtual ZOrderFacts StackingFacts() const { return {creationNumber_, false, 0}; }

  // Puts a made control where the host window's scale maps its place in
  // the layout; a window not made yet is made in its place.
  void ApplyLayout() override;
  // For the host window's resolution.
  void RemakeFont() override { MakeFontFor(host_.Dpi()); }
  // Puts a made window where it goes among its made siblings: just beneath
  // the nearest one that stands above it in the host's order.
  void PlaceInZOrder();

  // A notification that the control sent to its parent in WM_COMMAND.
  virtual void OnCommand(int) {}

 protected:
  // A control on `host`, made with the toolkit, the services and the
  // cache of its host.
  explicit Win32Control(ControlHost& host);
  // Only a kind of control is ever made, never this class alone: with the
  // destructor pure, the program carries no table of its virtual functions.
  ~Win32Control() override = 0;

  // Numbers the control on its host, to be made of a standard class or of
  // the toolkit's own (as each kind's constructor says, once the kind is
  // whole); on a host window already on the screen its window is made at
  // once, so that it shows as soon as it is set.
  void RegisterStandardChild(const wchar_t* className, DWORD style, DWORD exStyle);
  void RegisterOwnChild(const wchar_t* className, DWORD style);

  // What a kind of control does once its window is made.
  virtual void Made() {}
  // Whether a text set before the window is made is held for it: a window
  // of most kinds takes a text just as it is given (up to a zero); an edit
  // box or a list may change it as it takes it (letter case, line breaks),
  // and holds only an empty one.
  virtual bool HoldsTextForWindow(const std::string&) const { return true; }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The style and the extended style, of the window or of the window to be
  // made; a change of the extended style has a made window draw its frame
  // anew.
  LONG_PTR CurrentStyle() const;
  LONG_PTR CurrentExStyle() const;
  void ChangeExStyleTo(LONG_PTR exStyle);
  // Where the control is in the host's client area.
  Rect ScreenBounds() const;

 private:
  // What the control holds until its window is made, and makes it with.
  struct WindowToMake {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    bool ownClass;
    std::string text;
  };

  void Register(WindowToMake toMake);
  // Sets or clears a bit of the style held for the window to be made.
  void HoldStyleBit(DWORD bit, bool on);
  // Makes the window from the held settings.
  void Make();

  ControlHost& host_;
  int creationNumber_ = 0;
  // Present until the window is made.
  std::optional<WindowToMake> toMake_;
};

}  // namespace tk::win32
