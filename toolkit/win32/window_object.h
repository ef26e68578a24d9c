#pragma once

#include <windows.h>

#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk::win32 {

// The object that one window's messages are routed to. A window of the
// toolkit's own classes is bound as it is created and handled by default by
// DefWindowProcW; a standard control is bound right after it is made, and
// its own procedure does the default handling. No C++ exception leaves the
// handling of a message: what escapes is reported as a fault.
class WindowObject {
 public:
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  // Null once the window is gone.
  HWND Hwnd() const { return hwnd_; }

  // The object bound to a window of this process, or null for a window that
  // is not routed to one.
  static WindowObject* BoundTo(HWND window);

 protected:
  // The toolkit and the services report what escapes a message's handling.
  WindowObject(Toolkit& toolkit, Services& services) : toolkit_(toolkit), services_(services) {}
  // Destroys the window, after unbinding it so that nothing it sends while
  // it goes reaches the half-destroyed object.
  virtual ~WindowObject();

  // A window of one of the toolkit's own classes, registered on first use,
  // at `place` in its parent.
  void CreateOwnWindow(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                       const wchar_t* text, const Rect& place = {});
  // A window of a standard class: "STATIC", "EDIT", "COMBOBOX", "BUTTON".
  void CreateStandardControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                             const wchar_t* text, const Rect& place);
  void DestroyWindowNow();
  // Lets go of the window, which stays as it is: its messages no longer
  // reach this object, and the object no longer destroys it.
  void Unbind();

  // Handles one message; the default hands it to Default.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  Toolkit& toolkit_;
  Services& services_;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam);

  HWND hwnd_ = nullptr;
  // The standard control's own procedure; null for the toolkit's classes.
  WNDPROC controlProcedure_ = nullptr;
};

}  // namespace tk::win32
