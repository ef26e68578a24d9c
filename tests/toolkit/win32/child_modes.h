#pragma once

// The test program started again as a child process in one of its modes:
// `oltero_win32_toolkit_tests --child=MODE` runs the mode instead of the tests.

#include <string_view>

#include "tests/support/child_process.h"

namespace win32_test {

inline constexpr wchar_t kChildFlag[] = L"--child=";

// Runs the mode and gives the process's exit code; 2 for an unknown mode.
int RunChildMode(std::wstring_view mode);

// This program started in the mode.
test_support::ChildProcess StartChild(std::wstring_view mode);

}  // namespace win32_test
