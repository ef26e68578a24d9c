// The yardstick of the program's start-up: a bare Win32 window holding the
// same standard controls as the program's main window, at the same places
// and with the same texts (the lists holding the bases 2 to 36, the first
// chosen), all in one shared font, and nothing else. The separators are
// etched static frames. It ends when its window is closed.

#include <windows.h>

#include <string>

#include "app/layout.h"

namespace {

std::wstring Wide(const char* utf8) {
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();  // the terminating zero
  return wide;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void MakeControl(const layout::Control& control, HWND parent, HFONT font) {
  const wchar_t* className = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  int height = control.box.height;
  switch (control.kind) {
    case layout::Kind::Edit:
      className = L"EDIT";
      style |= WS_TABSTOP | ES_AUTOHSCROLL;
      exStyle = WS_EX_CLIENTEDGE;
      break;
    case layout::Kind::List:
      className = L"COMBOBOX";
      style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
      height = 200;  // with the drop-down part
      break;
    case layout::Kind::Button:
      className = L"BUTTON";
      style |= WS_TABSTOP | BS_PUSHBUTTON;
      break;
    case layout::Kind::Separator:
      style |= SS_ETCHEDFRAME;
      break;
    default:
      break;
  }
  HWND window = CreateWindowExW(exStyle, className, Wide(control.caption).c_str(), style,
                                control.box.left, control.box.top, control.box.width, height,
                                parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (control.kind == layout::Kind::List) {
    for (int base = 2; base <= 36; ++base) {
      SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(base).c_str()));
    }
    SendMessageW(window, CB_SETCURSEL, 0, 0);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"Oltero.BareWindow";
  RegisterClassW(&windowClass);

  const layout::Box& box = layout::kMainWindow.box;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, box.width, box.height};
  AdjustWindowRect(&frame, style, FALSE);
  HWND main = CreateWindowExW(0, windowClass.lpszClassName, Wide(layout::kMainWindow.caption).c_str(),
                              style, box.left, box.top, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  HFONT font = CreateFontW(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  for (const layout::Control* control : layout::kControls) MakeControl(*control, main, font);
  ShowWindow(main, SW_SHOWNORMAL);
  UpdateWindow(main);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(main, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DeleteObject(font);
  return 0;
}
