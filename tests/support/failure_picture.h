#pragma once

// A picture of the screen at the first failure of each test, so that a
// failure in CI can be understood from its log and its artifacts alone.

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace test_support {

// Saves the whole screen as FOLDER\failed-TEST.bmp (TEST the test's full
// name, with every character a file name cannot hold as "_") at the first
// failed assertion of a test, and says so in the test's output.
class FailurePicture : public testing::EmptyTestEventListener {
 public:
  explicit FailurePicture(std::wstring folder) : folder_(std::move(folder)) {}
  void OnTestStart(const testing::TestInfo&) override { taken_ = false; }
  void OnTestPartResult(const testing::TestPartResult& result) override;

  // Adds one to GoogleTest's listeners, for the folder; none for an empty one.
  static void Install(const std::wstring& folder);

 private:
  std::wstring folder_;
  bool taken_ = false;
};

}  // namespace test_support
