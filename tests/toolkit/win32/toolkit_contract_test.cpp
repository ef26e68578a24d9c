#include "tests/toolkit/toolkit_contract.h"

#include <windows.h>

#include "tests/toolkit/win32/program_window.h"

namespace contract {

// Drives the backend as the user would.
struct Win32Driver {
  tk::win32::Win32Toolkit toolkit;

  // The loop shows the windows and handles what is queued, as at the
  // program's start.
  void Show(tk::MainWindow& window) {
    toolkit.ShowApplication();
    toolkit.PostQuit();
    toolkit.RunMessageLoop();
    SetForegroundWindow(win32_test::HwndOf(window));
    win32_test::PumpMessages();
    win32_test::quitTaken = false;
  }
  void PressTab(bool shift, bool ctrl) {
    if (shift) {
      win32_test::PressKey(VK_TAB, {VK_SHIFT});
    } else if (ctrl) {
      win32_test::PressKey(VK_TAB, {VK_CONTROL});
    } else {
      win32_test::PressKey(VK_TAB);
    }
  }
  void Click(tk::Button& button) { win32_test::Click(win32_test::HwndOf(button)); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ToolkitContract, Win32Driver);
}  // namespace contract
