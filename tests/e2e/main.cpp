// oltero_e2e_tests --oltero=PATH --artifacts=DIR --browser-log=PATH [--docs-picture=PATH] [gtest flags]
// run by run_e2e.sh inside a wine prefix of its own. A test that fails
// leaves a picture of the screen at its first failure among the artifacts.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/failure_picture.h"

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  e2e::Config& config = e2e::TheConfig();
  const struct {
    const wchar_t* flag;
    std::wstring* value;
  } options[] = {{L"--oltero=", &config.oltero},
                 {L"--artifacts=", &config.artifacts},
                 {L"--browser-log=", &config.browserLog},
                 {L"--docs-picture=", &config.docsPicture}};
  for (int i = 1; i < argc; ++i)
    for (const auto& option : options)
      if (std::wcsncmp(argv[i], option.flag, std::wcslen(option.flag)) == 0)
        *option.value = argv[i] + std::wcslen(option.flag);
  if (config.oltero.empty() || config.artifacts.empty() || config.browserLog.empty()) {
    std::fputws(L"usage: oltero_e2e_tests --oltero=PATH --artifacts=DIR --browser-log=PATH\n", stderr);
    return 2;
  }
  test_support::FailurePicture::Install(config.artifacts);
  return RUN_ALL_TESTS();
}
