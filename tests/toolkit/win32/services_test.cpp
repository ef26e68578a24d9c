/*
 * Checks Win32Services against facts obtained another way. Text resources are compared with a list
 * built here and with what the test helper TextResource returns, file checks use the running
 * executable's own path, and the time is compared with GetSystemTime. Each test makes its own
 * services object, so no state passes between them and their order does not matter.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/resource_names.h"
#include "tests/resources/resource_source.h"
#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_services.h"

namespace win32_test {
namespace {

TEST(TextResourceTest, GivesTheTextOfType100WithoutItsZero) {
  tk::win32::Win32Services services;
  std::string bases;
  for (int base = 2; base <= 36; ++base) {
    // The separator goes before every number but the first, so the expected text ends in 36 with
    // no line break after it.
    bases += (base > 2 ? "\r\n" : "") + std::to_string(base);
  }
  for (const char* name : resource::kBaseLists) {
    EXPECT_EQ(services.TextResource(name), bases) << name;
  }
  EXPECT_EQ(services.TextResource("str6"), bases);  // names are not case-sensitive
  std::optional<std::string> about = services.TextResource(resource::kAboutText);
  std::string encoded = TextResource(resource::kAboutText);
  // Calling pop_back on an empty string is undefined, so an empty result has to end the test here.
  ASSERT_FALSE(encoded.empty());
  encoded.pop_back();  // its terminating zero
  EXPECT_EQ(about, encoded);
  EXPECT_EQ(services.TextResource("Str7"), std::nullopt);
  EXPECT_EQ(services.TextResource(resource::kIcon), std::nullopt);
}

TEST(FileExistsTest, OnlyAnExistingFileCounts) {
  tk::win32::Win32Services services;
  std::string program = tk::win32::FromWide(ThisProgram());
  std::string folder = program.substr(0, program.find_last_of('\\'));
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {program, true},
      {folder, false},
      {program + ".missing", false},
      {"https://ksantor.example/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(services.FileExists(c.path), c.exists);
  }
}

TEST(TimeOfDayTest, IsTheSystemsUtcClock) {
  tk::win32::Win32Services services;
  SYSTEMTIME before{};
  GetSystemTime(&before);
  // Read between two samples of the system clock, so the result must lie within them and no
  // tolerance is needed.
  tk::TimeOfDay now = services.UtcTimeOfDay();
  SYSTEMTIME after{};
  GetSystemTime(&after);
  // Milliseconds since midnight: 01:02:03.004 gives 3723004.
  auto milliseconds = [](int h, int m, int s, int ms) {
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
  };
  int read = milliseconds(now.hour, now.minute, now.second, now.millisecond);
  int first = milliseconds(before.wHour, before.wMinute, before.wSecond, before.wMilliseconds);
  int last = milliseconds(after.wHour, after.wMinute, after.wSecond, after.wMilliseconds);
  if (last >= first) {  // not across midnight
    EXPECT_GE(read, first);
    EXPECT_LE(read, last);
  }
}

}  // namespace
}  // namespace win32_test
