// How the harness reads the program's error box: the one reading by which it
// tells the error boxes a test waits for from the program's fault boxes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/fault_texts.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

// Runs ErrorReportOf over a table of made-up captions and texts, so the program under test is
// never started. Each row gives either the module, offset and message to be read out, or nullopt
// for a box that must not count as an error box.
TEST(ErrorReport, IsReadFromTheTextOfTheProgramsErrorBoxOnly) {
  // The first call shows and closes a real message box to learn this caption; later calls,
  // ErrorReportOf's included, get the stored text.
  const std::wstring error = DefaultMessageBoxCaption();
  const std::wstring head = L"Exception Exception in module C:\\Program Files\\oltero.exe at ";
  const std::wstring division = FromUtf8(fault_text::kDivisionByZero);
  // The offset ends at the first ".\n" and starts after the last " at " before it, so this
  // message's own " at " comes too late to count, and its ". " lacks the line feed.
  const std::wstring violation =
      L"Access violation at address 14000E9D7 in module 'oltero.exe'. Write of address 00000000";
  const struct {
    const char* what;
    std::wstring caption, text;
    std::optional<ErrorReport> report;
  } cases[] = {
      {"a division fault", error, head + L"0000E72C.\n" + division,
       ErrorReport{L"C:\\Program Files\\oltero.exe", L"0000E72C", division}},
      {"an access violation, its message with \" at \" and \". \" of its own", error,
       head + L"0000E9D7.\n" + violation, ErrorReport{L"C:\\Program Files\\oltero.exe", L"0000E9D7", violation}},
      {"a module whose path holds \" at \"", error,
       L"Exception Exception in module C:\\a at b\\oltero.exe at 00001000.\n" + division,
       ErrorReport{L"C:\\a at b\\oltero.exe", L"00001000", division}},
      {"no memory for the text", error, FromUtf8(fault_text::kOutOfMemory),
       ErrorReport{L"", L"", FromUtf8(fault_text::kOutOfMemory)}},
      {"seven digits of offset", error, head + L"000E72C.\n" + division, std::nullopt},
      {"nine digits of offset", error, head + L"00000E72C.\n" + division, std::nullopt},
      {"lower-case digits", error, head + L"0000e72c.\n" + division, std::nullopt},
      {"no line after the offset", error, head + L"0000E72C. " + division, std::nullopt},
      {"the message alone", error, division, std::nullopt},
      {"the About box's caption", L"О программе", head + L"0000E72C.\n" + division, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageBoxView view;
    // Only caption and text are filled in, as ErrorReportOf reads no window handle.
    view.caption = c.caption;
    view.text = c.text;
    const std::optional<ErrorReport> report = ErrorReportOf(view);
    // Stops the test on a mismatch, since c.report is dereferenced below.
    ASSERT_EQ(report.has_value(), c.report.has_value());
    if (!report) continue;
    EXPECT_EQ(report->module, c.report->module);
    EXPECT_EQ(report->offset, c.report->offset);
    EXPECT_EQ(report->message, c.report->message);
  }
}

}  // namespace
}  // namespace e2e
