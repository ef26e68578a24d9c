/*
 * Runs the shared toolkit contract against the in-memory backend, through a driver that turns user
 * actions into calls on it.
 */
#include "tests/toolkit/toolkit_contract.h"

#include "toolkit/memory/memory_toolkit.h"

namespace contract {

// Drives the backend as the user would.
struct MemoryDriver {
  tk::MemoryToolkit toolkit;

  void Show(tk::MainWindow&) {
    // Posted first so that the loop, which shows the window, returns instead of waiting.
    toolkit.PostQuit();
    toolkit.RunMessageLoop();
  }
  void PressTab(bool shift, bool ctrl) { toolkit.PressTab(shift, ctrl); }
  void Click(tk::Button& button) { toolkit.Click(button); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, ToolkitContract, MemoryDriver);
}  // namespace contract
