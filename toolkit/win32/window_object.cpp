#include "toolkit/win32/window_object.h"

#include "toolkit/fault.h"

namespace tk::win32 {

WindowObject* WindowObject::BoundTo(HWND window) {
  if (!window || reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) !=
                     &WindowObject::WindowProcedure) {
    return nullptr;
  }
  return reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

WindowObject::~WindowObject() { DestroyWindowNow(); }

void WindowObject::CreateOwnWindow(const wchar_t* className, DWORD style, DWORD exStyle,
                                   HWND parent, const wchar_t* text, const Rect& place) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(instance, className, &windowClass)) {
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &WindowObject::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
  }
  // WindowProcedure binds the window to this object on WM_NCCREATE.
  CreateWindowExW(exStyle, className, text, style, place.left, place.top, place.width,
                  place.height, parent, nullptr, instance, this);
}

void WindowObject::CreateStandardControl(const wchar_t* className, DWORD style, DWORD exStyle,
                                         HWND parent, const wchar_t* text, const Rect& place) {
  hwnd_ = CreateWindowExW(exStyle, className, text, style, place.left, place.top, place.width,
                          place.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  controlProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowObject::WindowProcedure)));
}

void WindowObject::DestroyWindowNow() {
  HWND window = hwnd_;
  Unbind();
  if (window) DestroyWindow(window);
}

LRESULT WindowObject::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT WindowObject::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return controlProcedure_ ? CallWindowProcW(controlProcedure_, hwnd_, message, wParam, lParam)
                           : DefWindowProcW(hwnd_, message, wParam, lParam);
}

void WindowObject::Unbind() {
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  if (controlProcedure_) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProcedure_));
  }
  hwnd_ = nullptr;
}

LRESULT CALLBACK WindowObject::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object =
        static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    object->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  }
  auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!object) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded(object->toolkit_, object->services_,
             [&] { result = object->HandleMessage(message, wParam, lParam); });
  if (message == WM_NCDESTROY) object->Unbind();
  return result;
}

}  // namespace tk::win32
