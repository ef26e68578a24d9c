#pragma once

#include <windows.h>

#include <string>

// Small typed forms of the window calls that the controls share, in place of
// raw messages and casts.

namespace tk::win32 {

inline LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
inline LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

// Writes a style only when it changes.
inline void ChangeStyle(HWND window, LONG_PTR style) {
  if (Style(window) != style) SetWindowLongPtrW(window, GWL_STYLE, style);
}
inline void ChangeExStyle(HWND window, LONG_PTR exStyle) {
  if (ExStyle(window) != exStyle) SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle);
}

// Has the window system draw the frame again after a change of style.
inline void RecomputeFrame(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

inline void MoveTo(HWND window, int left, int top) {
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
inline void Resize(HWND window, int width, int height) {
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

inline RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}
inline RECT ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

// With `redraw` the window paints itself anew in the font.
inline void SetWindowFont(HWND window, HFONT font, bool redraw) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
inline HFONT WindowFont(HWND window) {
  return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

// The icon of the caption bar and of the taskbar button, small and big. The
// small one goes first: under wine every icon given converts both for the
// window server, and with no small icon yet the first would also make one
// by scaling the big one down.
inline void SetWindowIcon(HWND window, HICON icon) {
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

inline std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

}  // namespace tk::win32
