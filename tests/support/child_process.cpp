/*
 * Starts a program and follows it from outside. The constructor either leaves a started process or
 * throws, so the other methods do not check for a start. Running and WaitForExit wait on the
 * process handle, while Windows matches by process id.
 */
#include "tests/support/child_process.h"

#include <cstdio>
#include <stdexcept>

#include "tests/support/utf8.h"

namespace test_support {

ChildProcess::ChildProcess(const std::wstring& exe, const std::wstring& arguments,
                           CreateProcessFunction createProcess) {
  // The quotes keep a path with spaces together as one argument.
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  for (int attempt = 1;; ++attempt) {
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    if (createProcess(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
      break;
    }
    const DWORD error = GetLastError();
    // Only the internal error on attempt 1 passes this test and loops.
    if (error != ERROR_INTERNAL_ERROR || attempt == 2) {
      throw std::runtime_error("CreateProcessW failed: " + std::to_string(error));
    }
    std::fprintf(stderr,
                 "CreateProcessW failed: %lu (wine's internal error) for %s; starting it again\n",
                 error, Utf8(commandLine).c_str());
  }
  process_ = UniqueHandle(info.hProcess);
  thread_ = UniqueHandle(info.hThread);
  id_ = info.dwProcessId;
}

ChildProcess::~ChildProcess() {
  if (process_.Get() && Running()) {
    TerminateProcess(process_.Get(), 99);
    // TerminateProcess only requests the end, so this waits for it.
    WaitForSingleObject(process_.Get(), 30000);
  }
}

bool ChildProcess::Running() const {
  return WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeoutMs) const {
  // Before the end, GetExitCodeProcess would give STILL_ACTIVE, not a real exit code.
  if (WaitForSingleObject(process_.Get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.Get(), &code);
  return code;
}

namespace {

// The top-level windows of one process, as EnumWindows finds them.
struct WindowSearch {
  DWORD process;
  bool hiddenToo;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.process && (search.hiddenToo || IsWindowVisible(window))) search.found.push_back(window);
  // TRUE keeps EnumWindows going to the next window.
  return TRUE;
}

}  // namespace

std::vector<HWND> ChildProcess::Windows(bool hiddenToo) const {
  WindowSearch search{id_, hiddenToo, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace test_support
