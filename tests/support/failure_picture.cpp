/*
 * Listens to GoogleTest's results and, at the first failure inside a running test, saves the whole
 * screen to a BMP named after that test. Install adds the listener; OnTestStart then clears the
 * flag that OnTestPartResult sets.
 */
#include "tests/support/failure_picture.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tests/support/screen_picture.h"

namespace test_support {

namespace {

// A typed test's suite name holds slashes, which would act as folders in the path:
// InMemory/ToolkitContract/0 becomes InMemory_ToolkitContract_0.
std::string FileNameOf(const testing::TestInfo& test) {
  std::string name = std::string("failed-") + test.test_suite_name() + "." + test.name();
  for (char& c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return name + ".bmp";
}

}  // namespace

void FailurePicture::OnTestPartResult(const testing::TestPartResult& result) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!result.failed() || taken_ || !test) return;
  taken_ = true;
  std::error_code error;
  // The error is dropped here because a folder that could not be made shows up as a failed save
  // below.
  std::filesystem::create_directories(std::filesystem::path(folder_), error);
  const std::filesystem::path path = std::filesystem::path(folder_) / FileNameOf(*test);
  if (SaveBmp(CaptureWholeScreen(), path.wstring()))
    std::printf("The screen at the failure: %s\n", path.string().c_str());
  else
    std::printf("Could not save the screen at the failure to %s\n", path.string().c_str());
  std::fflush(stdout);
}

void FailurePicture::Install(const std::wstring& folder) {
  // The listener list owns what is appended and deletes it.
  if (!folder.empty()) testing::UnitTest::GetInstance()->listeners().Append(new FailurePicture(folder));
}

}  // namespace test_support
