// oltero_app_win32_tests [GTEST_FLAGS]: the application's tests on the real
// window system. With OLTERO_TEST_ARTIFACTS set to a folder, a test that
// fails leaves a picture of the screen at its first failure there.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/failure_picture.h"

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (const wchar_t* artifacts = _wgetenv(L"OLTERO_TEST_ARTIFACTS")) test_support::FailurePicture::Install(artifacts);
  return RUN_ALL_TESTS();
}
