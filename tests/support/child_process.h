#pragma once

// A program that a test starts and watches from outside.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/sole_owner.h"

namespace test_support {

// Sole owner of a kernel handle, closed with it.
using UniqueHandle = SoleOwner<HANDLE, &CloseHandle>;

// A started process. One still running when this goes (a test that has
// failed already) is ended with exit code 99.
//
// Wine fails a start with ERROR_INTERNAL_ERROR when the new process ends
// before it reports that it has started. That came from address-space
// randomisation, now off for every wine process the project's scripts run
// (scripts/wine_session.sh, the function wine); as a guard such a start is
// made once more, said in one line on stderr. A second such failure, or any
// other, throws.
class ChildProcess {
 public:
  // What creates the process: CreateProcessW, or a stand-in in a test.
  using CreateProcessFunction = decltype(&CreateProcessW);

  // Throws std::runtime_error, with the error code, when the process cannot
  // be started.
  ChildProcess(const std::wstring& exe, const std::wstring& arguments,
               CreateProcessFunction createProcess = &CreateProcessW);
  ~ChildProcess();
  ChildProcess(ChildProcess&&) = default;

  DWORD Id() const { return id_; }
  bool Running() const;
  // The exit code, once the process has ended within the time.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs) const;
  // Its top-level windows, the hidden ones too if asked.
  std::vector<HWND> Windows(bool hiddenToo = false) const;

 private:
  UniqueHandle process_;
  UniqueHandle thread_;
  DWORD id_ = 0;
};

}  // namespace test_support
