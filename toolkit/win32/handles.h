#pragma once

#include <windows.h>

#include "base/sole_owner.h"

namespace tk::win32 {

// Sole owners of a GDI object (font, brush, pen), an icon made for the
// program, or a kernel object's handle (an event, a thread, a process).
using Font = SoleOwner<HFONT, &DeleteObject>;
using Brush = SoleOwner<HBRUSH, &DeleteObject>;
using Pen = SoleOwner<HPEN, &DeleteObject>;
using Icon = SoleOwner<HICON, &DestroyIcon>;
using KernelObject = SoleOwner<HANDLE, &CloseHandle>;

// The device context of a window's client area, or of the whole screen for
// no window, between GetDC and ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// For measuring text.
using ScreenDc = WindowDc;

// The device context of one WM_PAINT, between BeginPaint and EndPaint.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  ~PaintDc() { EndPaint(window_, &paint_); }
  HDC Get() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

// A GDI object selected into a device context; the previous one is put back
// when this goes.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace tk::win32
