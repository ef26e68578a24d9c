#pragma once

#include <windows.h>

#include <string>

#include "toolkit/layout_scale.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

// The per-monitor resolution functions of newer Windows are looked up when
// first needed, so that the program still starts on an older one, which
// knows only the system's resolution.

// The resolution of the monitor the window is on, in dots per inch.
int WindowDpi(HWND window);

// The frame that a window of these styles has around its client area on a
// monitor of this resolution.
RECT FrameFor(DWORD style, DWORD exStyle, int dpi);

// A system metric (GetSystemMetrics) at this resolution.
int SystemMetric(int index, int dpi);

// The units of the font selected into the device context.
FontUnits UnitsOf(HDC dc);

// A window's client size and outer size, in pixels of the screen.
struct WindowSize {
  Size client;
  Size outer;
};

// The size of a window of these styles laid out at `layout`, the outer size
// in the layout: the client area that leaves inside the window's frame on a
// 96-DPI screen, mapped by `scale`, in the frame of a monitor of `dpi`.
WindowSize SizeFor(Size layout, DWORD style, DWORD exStyle, const LayoutScale& scale, int dpi);

// The icon of the resource `name` at the size of a monitor of `dpi`: at the
// system's own size the one it shares and never destroys; at another one
// of the window's own, which `own` takes; the system's application icon
// when the resource gives none.
HICON IconFor(const std::wstring& name, int dpi, Icon& own);

}  // namespace tk::win32
