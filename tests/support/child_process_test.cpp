#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {
namespace {

// CreateProcessW as a case scripts it: each call fails with the next error
// code of the script, or starts the process for real at a 0 or past the end.
std::vector<DWORD> script;
std::vector<std::wstring> commandLines;  // what each call was given

BOOL WINAPI ScriptedCreateProcess(LPCWSTR exe, LPWSTR commandLine, LPSECURITY_ATTRIBUTES process,
                                  LPSECURITY_ATTRIBUTES thread, BOOL inherit, DWORD flags,
                                  LPVOID environment, LPCWSTR folder, LPSTARTUPINFOW startup,
                                  LPPROCESS_INFORMATION info) {
  commandLines.push_back(commandLine);
  const std::size_t call = commandLines.size() - 1;
  if (call < script.size() && script[call] != 0) {
    SetLastError(script[call]);
    return FALSE;
  }
  return CreateProcessW(exe, commandLine, process, thread, inherit, flags, environment, folder,
                        startup, info);
}

// The system's cmd.exe, which `/c exit N` ends with exit code N.
std::wstring Cmd() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\cmd.exe";
}

// A start that wine fails with its internal error (ERROR_INTERNAL_ERROR) is
// made once more, with the same command line, and said in one line on
// stderr; a second such failure, or any other error, throws with its code.
// A process that starts is the one that runs: cmd.exe ending with exit code 7.
TEST(ChildProcessTest, AStartThatWineFailsWithItsInternalErrorIsMadeOnceMore) {
  struct Case {
    const char* name;
    std::vector<DWORD> script;
    std::optional<DWORD> thrown;  // the code of the error thrown
    std::size_t calls;
    std::size_t notes;  // lines on stderr
  };
  constexpr DWORD kInternal = ERROR_INTERNAL_ERROR;
  const Case cases[] = {
      // name, script, the code thrown (none: the process runs), calls, notes
      {"starts at once", {0}, std::nullopt, 1, 0},
      {"the internal error once", {kInternal, 0}, std::nullopt, 2, 1},
      {"the internal error twice", {kInternal, kInternal}, kInternal, 2, 1},
      {"another error", {ERROR_FILE_NOT_FOUND}, ERROR_FILE_NOT_FOUND, 1, 0},
      {"then another error", {kInternal, ERROR_ACCESS_DENIED}, ERROR_ACCESS_DENIED, 2, 1},
  };
  const std::wstring cmd = Cmd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script = c.script;
    commandLines.clear();
    std::optional<DWORD> exitCode;
    std::string thrown;
    testing::internal::CaptureStderr();
    try {
      ChildProcess child(cmd, L"/c exit 7", &ScriptedCreateProcess);
      exitCode = child.WaitForExit(30000);
    } catch (const std::runtime_error& error) {
      thrown = error.what();
    }
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_EQ(commandLines.size(), c.calls);
    for (const std::wstring& commandLine : commandLines) {
      EXPECT_EQ(commandLine, L"\"" + cmd + L"\" /c exit 7");
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(stderrText.begin(), stderrText.end(), '\n')),
              c.notes)
        << stderrText;
    if (c.notes) {
      const std::string head = "CreateProcessW failed: 1359 (wine's internal error) for \"";
      const std::string tail = "\\cmd.exe\" /c exit 7; starting it again\n";
      EXPECT_TRUE(stderrText.starts_with(head) && stderrText.ends_with(tail)) << stderrText;
    }
    if (c.thrown) {
      EXPECT_EQ(thrown, "CreateProcessW failed: " + std::to_string(*c.thrown));
    } else {
      EXPECT_EQ(thrown, "");
      EXPECT_EQ(exitCode, std::optional<DWORD>(7));
    }
  }
}

}  // namespace
}  // namespace test_support
