// How the program ends once its main window is closed, on a display with no
// window manager and no wine virtual desktop (run_e2e.sh --no-desktop). There
// wine lets a window the program hides go only after waiting 2 s for a window
// manager to answer: each window that the program hides on its way out keeps
// the process going that long. The main window goes so (as any program's
// does); the application window, which carries the taskbar button, is left
// to the end of the process, which takes it at once.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

// What the program's application window did until the process ended.
enum class Ending {
  WithTheProcess,   // it was there and visible for as long as the process ran
  HiddenByProgram,  // it was seen hidden, but still there, while the process ran
  NotEnded,         // the process had not ended within the timeout
};

// Watches the window until its process ends. Each look takes the window's
// state first and the process's after it, so that a window seen hidden and
// then a process seen running mean that the program ran on with the window
// hidden; a window that goes with the process is never seen so.
Ending WatchToTheEnd(const Process& process, HWND application) {
  Ending ending = Ending::NotEnded;
  WaitUntil([&] {
    const bool hidden = !IsWindowVisible(application);
    const bool there = IsWindow(application);
    if (!process.Running()) {
      ending = Ending::WithTheProcess;
    } else if (hidden && there) {
      ending = Ending::HiddenByProgram;
    }
    return ending != Ending::NotEnded;
  });
  return ending;
}

// Every way of closing the main window that needs no caption bar (wine
// leaves that to the window manager here) ends the program with its main
// window, without its hiding the application window first.
TEST(Shutdown, TheApplicationWindowGoesWithTheProcessAfterTheMainWindow) {
  for (const CloseWay& way : kCloseWays) {
    if (way.onCaption) continue;
    SCOPED_TRACE(way.way);
    Oltero app;
    const HWND application = GetWindow(app.Window(), GW_OWNER);
    ASSERT_TRUE(application && IsWindowVisible(application)) << "the main window belongs to no visible window";
    ASSERT_TRUE(way.close(app)) << "this way is not there";
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(app.Window()); })) << "the main window did not go";
    const Ending ending = WatchToTheEnd(app.process(), application);
    EXPECT_TRUE(ending != Ending::HiddenByProgram)
        << "the program hid its application window after the main window had gone and ran on: "
           "here that keeps the process going 2 s longer";
    EXPECT_TRUE(ending != Ending::NotEnded) << "the program did not end";
    const auto code = app.process().WaitForExit();
    std::cout << "[ CLOSED   ] " << way.way << ": " << Outcome(code) << "\n";
    EXPECT_EQ(code, std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace e2e
