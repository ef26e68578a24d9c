#include "toolkit/win32/dpi.h"

#include <iterator>

#include "toolkit/win32/handles.h"

namespace tk::win32 {

namespace {

template <class Function>
Function User32(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The system's resolution, that of every monitor on an older system.
int ScreenDpi() {
  ScreenDc screen;
  const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
  return dpi > 0 ? dpi : kLayoutDpi;
}

}  // namespace

int WindowDpi(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto get = User32<GetDpi>("GetDpiForWindow");
  const int dpi = get && window ? static_cast<int>(get(window)) : 0;
  return dpi > 0 ? dpi : ScreenDpi();
}

RECT FrameFor(DWORD style, DWORD exStyle, int dpi) {
  using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32<Adjust>("AdjustWindowRectExForDpi");
  RECT frame{};
  if (adjust && adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) return frame;
  // An older system knows only the frame at its own resolution; at another
  // the frame is taken in proportion.
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int system = ScreenDpi();
  if (dpi != system) {
    frame = {MulDiv(frame.left, dpi, system), MulDiv(frame.top, dpi, system),
             MulDiv(frame.right, dpi, system), MulDiv(frame.bottom, dpi, system)};
  }
  return frame;
}

int SystemMetric(int index, int dpi) {
  using Metric = int(WINAPI*)(int, UINT);
  static const auto metric = User32<Metric>("GetSystemMetricsForDpi");
  return metric ? metric(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

FontUnits UnitsOf(HDC dc) {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  TEXTMETRICW metrics{};
  SIZE extent{};
  if (!GetTextMetricsW(dc, &metrics) ||
      !GetTextExtentPoint32W(dc, kLetters, static_cast<int>(std::size(kLetters)) - 1, &extent)) {
    return {};
  }
  return {AverageCharWidth(extent.cx), static_cast<int>(metrics.tmHeight)};
}

WindowSize SizeFor(Size layout, DWORD style, DWORD exStyle, const LayoutScale& scale, int dpi) {
  const RECT layoutFrame = FrameFor(style, exStyle, kLayoutDpi);
  const Size client = scale.MapSize({layout.width - (layoutFrame.right - layoutFrame.left),
                                     layout.height - (layoutFrame.bottom - layoutFrame.top)});
  const RECT frame = FrameFor(style, exStyle, dpi);
  return {client,
          {client.width + (frame.right - frame.left), client.height + (frame.bottom - frame.top)}};
}

HICON IconFor(const std::wstring& name, int dpi, Icon& own) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const int width = SystemMetric(SM_CXICON, dpi), height = SystemMetric(SM_CYICON, dpi);
  HICON icon = nullptr;
  if (width == GetSystemMetrics(SM_CXICON) && height == GetSystemMetrics(SM_CYICON)) {
    icon = LoadIconW(instance, name.c_str());
  } else {
    own = Icon(static_cast<HICON>(LoadImageW(instance, name.c_str(), IMAGE_ICON, width, height, 0)));
    icon = own.Get();
  }
  return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace tk::win32
