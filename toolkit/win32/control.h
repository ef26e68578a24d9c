#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/control_host.h"
#include "toolkit/win32/toolkit_window.h"
#include "toolkit/z_order.h"

namespace tk::win32 {

// A control on a host window: numbered by the host as it is made, with
// Tab navigation for the kinds that are tab stops. Its window is made at
// one moment, by Make: as the host comes on the screen, which makes the
// windows of all its controls in the order they stand, or at once on a host
// already on the screen. Until then everything set on the control is held
// in one value, Held; every setter writes that value or, once the window
// is made, acts on the window, and every getter reads one or the other.
class Win32Control : public ToolkitWindow {
 public:
  int CreationNumber() const override { return creationNumber_; }
  void SetEnabled(bool on) override;
  bool IsEnabled() const override;
  void SetVisible(bool on) override;
  bool IsVisible() const override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  // Before the window is made, the control becomes the one its host gives
  // the focus to as the host is activated.
  void Focus() override;

  // The window the control sits on.
  ControlHost& Host() const { return host_; }

  // Makes the control's window, once: in its place in the layout and its
  // place among its siblings, with everything held for it.
  void Make();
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
  // What the control holds until its window is made, and makes it with.
  struct Held {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    bool ownClass;
    // As the window will keep it.
    std::string text;
    // A list's items and the position of its selected one (-1 for none).
    std::vector<std::string> items;
    int selected = -1;
    // An edit box's or a list's limit of what can be typed; 0 none.
    int textLimit = 0;
    // A list's width of the part that drops down; 0 as wide as the list.
    int dropDownWidth = 0;
  };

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

  // What the control holds for its window; null once the window is made.
  Held* Unmade() { return held_ ? &*held_ : nullptr; }
  const Held* Unmade() const { return held_ ? &*held_ : nullptr; }
  // What a kind of control does once its window is made, with what was
  // held for it beyond the place, the style and the text.
  virtual void Made(const Held&) {}
  // A text as the window of the kind keeps it: up to the first zero.
  virtual std::string AsKept(const std::string& text) const {
    return text.substr(0, text.find('\0'));
  }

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
  void Register(Held held);
  // Sets or clears a bit of the style held for the window to be made.
  void HoldStyleBit(DWORD bit, bool on);

  ControlHost& host_;
  int creationNumber_ = 0;
  // Present until the window is made.
  std::optional<Held> held_;
};

}  // namespace tk::win32
