#pragma once

#include <windows.h>

#include "toolkit/layout_scale.h"
#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk::win32 {

class GdiCache;
class Win32Control;

// What a control asks of the window it sits on. The main window is the host
// of its controls.
class ControlHost {
 public:
  // What the host's controls are made with: the toolkit and the services
  // their faults are reported through, and the cache of their fonts and
  // brushes.
  virtual Toolkit& OwnToolkit() const = 0;
  virtual Services& OwnServices() const = 0;
  virtual GdiCache& Gdi() const = 0;

  // The window the controls' windows are children of.
  virtual HWND ParentWindow() const = 0;
  // The resolution of the host's monitor, and the scale that maps the
  // layout to it with the host's font.
  virtual int Dpi() const = 0;
  virtual const LayoutScale& Scale() const = 0;

  // Gives a control made on the host its creation number.
  virtual int Register(Win32Control& control) = 0;
  virtual void Unregister(Win32Control& control) = 0;
  // The made window that the window of `control` goes directly beneath;
  // null for the top.
  virtual HWND WindowAbove(const Win32Control& control) const = 0;
  // The control that got the focus becomes the one that the host gives the
  // focus to when it is activated.
  virtual void SetCurrent(Win32Control& control) = 0;
  // Tab from `from`; false while Tab navigation is off.
  virtual bool MoveFocus(const Win32Control& from, bool backwards) = 0;

 protected:
  ~ControlHost() = default;
};

}  // namespace tk::win32
