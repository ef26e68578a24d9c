#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "resources/resource_names.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/win32_toolkit.h"
#include "toolkit/win32/window_calls.h"

namespace win32_test {

// The font that the program gives every control.
inline tk::TFontRec ControlFont() {
  return {"MS Sans Serif", 8, 0, {}, tk::Charset::Cyrillic};
}

using tk::win32::WindowText;

inline std::wstring ThisProgram() {
  wchar_t path[MAX_PATH * 4];
  return {path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4)};
}

inline RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The window of a toolkit window, from its handle.
inline HWND HwndOf(const tk::Window& window) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window.Handle()));
}

// The GDI objects of the process: every handle value the system knows an
// object by.
inline int GdiObjects() {
  int count = 0;
  for (std::uintptr_t value = 1; value <= 0xFFFF; ++value) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0) ++count;
  }
  return count;
}

// Whether PumpMessages took a quit message out since TakeQuit last looked.
inline bool quitTaken = false;

// Handles every message that is queued or arrives while the thread keeps
// getting input, as the program's loop does.
inline void PumpMessages() {
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) quitTaken = true;
      if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
        TranslateMessage(&message);
      }
      DispatchMessageW(&message);
    }
  } while (MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_ALLINPUT) == WAIT_OBJECT_0);
}

// Whether the message loop was told to end.
inline bool TakeQuit() {
  PumpMessages();
  return std::exchange(quitTaken, false);
}

// Presses and releases a key with the modifiers held, through the system's
// input queue, and lets the windows handle it.
inline void PressKey(WORD key, std::initializer_list<WORD> modifiers = {}) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (WORD modifier : modifiers) add(modifier, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
    add(*modifier, KEYEVENTF_KEYUP);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  PumpMessages();
}

// Clicks a screen point with the left mouse button, through the system's
// input queue, and lets the windows handle it.
inline void ClickAt(POINT screen) {
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  }
  inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
  PumpMessages();
}

inline void Click(HWND window) {
  RECT rect = WindowRect(window);
  ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// A main window set up as the program sets up its own, with controls made
// on it; Start shows it through the toolkit's message loop.
class ProgramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = toolkit.CreateMainWindow();
    window->SetText(Utf8ToCp1251("Ольтеро"));
    window->SetFixedBorder();
    window->SetIcon(resource::kIcon);
    window->SetPosition(20, 105);
    window->SetColour(tk::Colour::Of(tk::SystemColour::ButtonFace));
    window->SetFont(ControlFont());
    window->SetSize(420, 170);
  }

  tk::Label& MakeLabel(tk::Rect bounds, const std::string& utf8Text = "") {
    return Place(toolkit.CreateLabel(*window), bounds, utf8Text, false);
  }
  tk::EditBox& MakeEdit(tk::Rect bounds) {
    tk::EditBox& edit = Place(toolkit.CreateEditBox(*window, {}), bounds, "", true);
    edit.SetEdge3D(true);
    return edit;
  }
  tk::List& MakeList(tk::Rect bounds) {
    return Place(toolkit.CreateList(*window, {}), bounds, "", true);
  }
  tk::Button& MakeButton(tk::Rect bounds, const std::string& utf8Text = "") {
    return Place(toolkit.CreateButton(*window), bounds, utf8Text, false);
  }
  tk::Panel& MakePanel(tk::Rect bounds) {
    return Place(toolkit.CreatePanel(*window), bounds, "", false);
  }

  // Gives a control just made its place, its colour (the window colour for
  // edit boxes and lists, the face colour for the others) and the font.
  template <class Kind>
  Kind& Place(std::unique_ptr<Kind> made, tk::Rect bounds, const std::string& utf8Text,
              bool windowColoured) {
    Kind& control = *made;
    controls.push_back(std::move(made));
    control.SetPosition(bounds.left, bounds.top);
    control.SetSize(bounds.width, bounds.height);
    control.SetColour(tk::Colour::Of(windowColoured ? tk::SystemColour::Window : tk::SystemColour::ButtonFace));
    control.SetFont(ControlFont());
    if (!utf8Text.empty()) control.SetText(Utf8ToCp1251(utf8Text));
    return control;
  }

  // The start of the program: the maximise box goes, navigation is on, and
  // the message loop shows the windows and handles what is queued.
  void Start() {
    window->RemoveMaximizeBox();
    window->EnableTabNavigation();
    toolkit.ShowApplication();
    toolkit.PostQuit();
    toolkit.RunMessageLoop();
    SetForegroundWindow(Main());
    PumpMessages();
    quitTaken = false;
  }

  HWND Main() const { return Of(*window); }
  HWND Application() const { return GetWindow(Main(), GW_OWNER); }
  static HWND Of(const tk::Window& control) { return HwndOf(control); }

  tk::win32::Win32Toolkit toolkit;
  std::unique_ptr<tk::MainWindow> window;
  // Destroyed before the window, as the program's elements are.
  std::vector<std::unique_ptr<tk::Window>> controls;
};

}  // namespace win32_test
