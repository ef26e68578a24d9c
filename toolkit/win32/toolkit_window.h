#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/toolkit.h"
#include "toolkit/win32/gdi_cache.h"
#include "toolkit/win32/window_object.h"

namespace tk::win32 {

// What the main window and every control share: the handle, the place in
// the layout, the colours, the font, the text and the pointer. The setters
// here act on the window; a control holds what is set before its window is
// made in a value of its own (control.h).
class ToolkitWindow : public virtual Window, public WindowObject {
 public:
  std::int32_t Handle() const override;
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
  bool HasFocus() const override;

  // Puts the window where its scale maps its place in the layout.
  virtual void ApplyLayout() = 0;
  // Makes the window's font again for the resolution of the moment.
  virtual void RemakeFont() = 0;
  // Takes the colours and the brush that the window paints with from the
  // system colours of the moment.
  void ResolveColours();
  // Readies the device context that the window draws itself with (in reply
  // to a WM_CTLCOLOR message) and gives its background brush.
  virtual HBRUSH PrepareDc(HDC dc) const;

 protected:
  ToolkitWindow(Toolkit& toolkit, Services& services, GdiCache& gdi);
  ~ToolkitWindow() override;

  // Makes the font last set for a screen of `dpi` dots per inch and gives
  // it to the window.
  void MakeFontFor(int dpi);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  GdiCache& Gdi() const { return gdi_; }
  // Has the window paint itself anew, if it is on the screen.
  void Repaint() const;
  COLORREF Background() const { return background_; }
  HBRUSH BackgroundBrush() const { return backgroundBrush_; }
  // The font last set, or null for the system's.
  HFONT CurrentFont() const { return font_; }
  // The place and size last set, in the layout.
  const Rect& Layout() const { return layout_; }
  void SetLayoutSize(Size size) {
    layout_.width = size.width;
    layout_.height = size.height;
  }

 private:
  GdiCache& gdi_;
  // As the scheme wrote them, and as the system colours resolve them.
  Colour colour_ = Colour::Of(SystemColour::ButtonFace);
  Colour fontColour_;
  COLORREF background_ = 0;
  HBRUSH backgroundBrush_ = nullptr;  // taken from the cache
  COLORREF textColour_ = 0;
  Rect layout_;
  std::optional<TFontRec> fontDescription_;
  HFONT font_ = nullptr;  // owned by the cache
  // Null: the class's own pointer.
  HCURSOR pointer_ = nullptr;
};

}  // namespace tk::win32
