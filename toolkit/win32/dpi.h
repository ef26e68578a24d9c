#pragma once

#include <windows.h>

#include "toolkit/layout_scale.h"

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

}  // namespace tk::win32
