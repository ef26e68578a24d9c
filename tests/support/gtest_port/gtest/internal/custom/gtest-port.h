#pragma once

// GoogleTest's settings for the Windows builds, found before its own empty
// header of this name (tests/CMakeLists.txt puts this folder first).
//
// The Windows builds' C++ run time keeps its locks with Windows' own (the
// win32 thread model) and has neither std::mutex nor
// std::condition_variable, of which GoogleTest makes the Notification that
// holds back a thread of its own until it may start. Only GoogleTest's own
// tests start such threads; this one waits by polling.

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  void Notify() { notified_.store(true, std::memory_order_release); }
  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
