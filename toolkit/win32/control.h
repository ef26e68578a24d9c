#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/toolkit.h"
#include "toolkit/win32/control_host.h"
#include "toolkit/win32/gdi_cache.h"
#include "toolkit/win32/window_object.h"

namespace tk::win32 {

// What every window of the toolkit shares: its place, colours, font, text,
// pointer and focus, and Tab navigation for the kinds that are tab stops.
class Win32Control : public virtual Window, public WindowObject {
 public:
  std::int32_t Handle() const override;
  int CreationNumber() const override { return creationNumber_; }
  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  void SetBounds(const Rect& bounds) override;
  // As set: the layout's place and size, which the window's scale maps to
  // the screen.
  Rect Bounds() const override;
  void SetColour(Colour colour) override;
  void SetEnabled(bool on) override;
  bool IsEnabled() const override;
  void SetVisible(bool on) override;
  bool IsVisible() const override;
  void SetPointer(Pointer pointer) override;
  void SetFont(const TFontRec& font) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Focus() override;
  bool HasFocus() const override;

  // The window the control sits on; a main window's is itself.
  ControlHost& Host() const { return host_; }

  // The control's window, made now if it is not made yet.
  HWND Hwnd() const;
  // Whether the window is made; until then the settings are kept and the
  // window is made with them, where the layout puts it.
  bool IsMade() const { return !recipe_; }
  // A label: its window goes beneath the others, unless it names one.
  bool IsBeneath() const { return beneath_; }
  // The control a label names, whose window its own stands just above;
  // null for none.
  const Win32Control* Named() const { return named_; }
  void SetNamed(const Win32Control* control) { named_ = control; }
  // Buttons, edit boxes and lists; labels, panels and the window are not.
  virtual bool IsTabStop() const { return false; }

  // Puts the control where the host window's scale maps its place in the
  // layout.
  virtual void ApplyLayout();
  // Makes the control's font again for the host window's resolution.
  virtual void RemakeFont();
  // Takes the colours and the brush that the control paints with from the
  // system colours of the moment.
  void ResolveColours();
  // Puts a made window where it goes among its made siblings: just beneath
  // the nearest one that stands above it in the host's order.
  void PlaceInZOrder();

  // A notification that the control sent to its parent in WM_COMMAND.
  virtual void OnCommand(int) {}
  // Readies the device context that the control draws itself with (in
  // reply to a WM_CTLCOLOR message) and gives its background brush.
  virtual HBRUSH PrepareDc(HDC dc) const;

 protected:
  // A control on `host`.
  explicit Win32Control(ControlHost& host);
  // A window that is the host of its own controls, made with the toolkit,
  // the services and the cache they share.
  Win32Control(ControlHost& self, Toolkit& toolkit, Services& services, GdiCache& gdi);
  ~Win32Control() override;

  // A control on the host window, of a standard class or of the toolkit's
  // own, numbered by the host now; its window is made when it is first
  // needed, at the latest as the host window is shown.
  // A label goes `beneath` the others.
  void MakeStandardChild(const wchar_t* className, DWORD style, DWORD exStyle,
                         bool beneath = false);
  void MakeOwnChild(const wchar_t* className, DWORD style);
  // What a kind of control does once its window is made, with the settings
  // kept until then.
  virtual void Made() {}
  // Whether the window keeps a text just as it is given (up to a zero), so
  // that a text can be kept for the window until it is made; an edit box
  // may change it as it takes it (letter case, line breaks).
  virtual bool KeepsTextAsGiven() const { return true; }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  GdiCache& Gdi() const { return gdi_; }
  // Has the control paint itself anew, if it is on the screen.
  void Repaint() const;
  COLORREF Background() const { return background_; }
  HBRUSH BackgroundBrush() const { return backgroundBrush_; }
  // The font last set, or null for the system's.
  HFONT CurrentFont() const { return font_; }
  // The style and the extended style, of the window or of the window to be
  // made; a change of the extended style has a made window draw its frame
  // anew.
  LONG_PTR CurrentStyle() const;
  LONG_PTR CurrentExStyle() const;
  void ChangeExStyleTo(LONG_PTR exStyle);
  // Where the control is on the screen: in the host's client area, or for
  // the main window on the screen.
  Rect ScreenBounds() const;
  // The place and size last set, in the layout.
  const Rect& Layout() const { return layout_; }
  void SetLayoutSize(Size size) {
    layout_.width = size.width;
    layout_.height = size.height;
  }

 private:
  // How the window is to be made.
  struct Recipe {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    bool ownClass;
    std::string text;
  };

  void Register(Recipe recipe, bool beneath);
  // Makes the window from the recipe, in its place in the layout, with the
  // text, style and font kept for it.
  void Make();

  GdiCache& gdi_;
  ControlHost& host_;
  // Whether the control sits on a host other than itself.
  bool hosted_ = false;
  int creationNumber_ = 0;
  bool beneath_ = false;
  const Win32Control* named_ = nullptr;
  // Present until the window is made.
  std::optional<Recipe> recipe_;
  // As the scheme wrote them, and as the system colours resolve them.
  Colour colour_ = Colour::Of(SystemColour::ButtonFace);
  Colour fontColour_;
  COLORREF background_ = 0;
  HBRUSH backgroundBrush_ = nullptr;  // owned by the cache
  COLORREF textColour_ = 0;
  Rect layout_;
  std::optional<TFontRec> fontDescription_;
  HFONT font_ = nullptr;  // owned by the cache
  // Null: the class's own pointer.
  HCURSOR pointer_ = nullptr;
};

}  // namespace tk::win32
