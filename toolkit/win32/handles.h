#pragma once

#include <windows.h>

#include <utility>

namespace tk::win32 {

// How an owned handle is given back: a GDI object deleted, an icon made for
// the program destroyed.
inline void Release(HGDIOBJ object) { DeleteObject(object); }
inline void Release(HICON icon) { DestroyIcon(icon); }

// Sole owner of a GDI object (font, brush, pen) or an icon, given back with
// it.
template <class Object>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Object object) : object_(object) {}
  Owned(Owned&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Owned() {
    if (object_) Release(object_);
  }
  Object Get() const { return object_; }

 private:
  Object object_ = nullptr;
};

using Font = Owned<HFONT>;
using Brush = Owned<HBRUSH>;
using Pen = Owned<HPEN>;
using Icon = Owned<HICON>;

// Sole owner of a kernel object's handle (an event, a thread), closed with
// it.
class KernelObject {
 public:
  explicit KernelObject(HANDLE handle) : handle_(handle) {}
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
  ~KernelObject() {
    if (handle_) CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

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
