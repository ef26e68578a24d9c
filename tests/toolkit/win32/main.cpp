// oltero_win32_toolkit_tests [GTEST_FLAGS]: the Win32 toolkit's tests.
// oltero_win32_toolkit_tests --child=MODE: one of the child processes they watch.
// With OLTERO_TEST_ARTIFACTS set to a folder, a test that fails leaves a
// picture of the screen at its first failure there.

#include <gtest/gtest.h>

#include <cwchar>

#include "tests/support/failure_picture.h"
#include "tests/toolkit/win32/child_modes.h"

int wmain(int argc, wchar_t** argv) {
  const std::size_t flagLength = std::wcslen(win32_test::kChildFlag);
  if (argc == 2 && std::wcsncmp(argv[1], win32_test::kChildFlag, flagLength) == 0) {
    return win32_test::RunChildMode(argv[1] + flagLength);
  }
  testing::InitGoogleTest(&argc, argv);
  if (const wchar_t* artifacts = _wgetenv(L"OLTERO_TEST_ARTIFACTS")) test_support::FailurePicture::Install(artifacts);
  return RUN_ALL_TESTS();
}
