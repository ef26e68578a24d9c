/*
 * Checks how a fault becomes an error box and then either ends the process or lets it go on. The
 * in-memory toolkit records the boxes and the addresses looked up, and throws Terminated where a
 * real process would end, so the tests can catch the exit code. Two toolkits derived from it make
 * the report itself fail: one while locating the code, one while the box is up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

#include "toolkit/fault.h"
#include "toolkit/memory/memory_toolkit.h"

namespace {

TEST(ErrorBoxText, FillsClassModuleOffsetAndMessage) {
  struct Case {
    std::string path;
    std::uintptr_t offset;
    std::string message;
    std::string text;
  };
  // The offset is padded to eight upper-case hex digits, 0x1A2B4 to 0001A2B4, and the line break
  // stays even when the message is empty.
  const Case cases[] = {
      {"C:\\oltero\\oltero.exe", 0x1A2B4, "Division by zero",
       "Exception Exception in module C:\\oltero\\oltero.exe at 0001A2B4.\nDivision by zero"},
      {"C:\\oltero\\oltero.exe", 0, "Integer overflow",
       "Exception Exception in module C:\\oltero\\oltero.exe at 00000000.\nInteger overflow"},
      {"D:\\x.exe", 0xdeadbeef, "", "Exception Exception in module D:\\x.exe at DEADBEEF.\n"},
      {"C:\\Program Files\\a b.exe", 0xabc, "Range check error",
       "Exception Exception in module C:\\Program Files\\a b.exe at 00000ABC.\nRange check error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(tk::ErrorBoxText("Exception", {c.path, c.offset}, c.message).View(), c.text);
  }
}

// The width is a minimum and cuts nothing off: 0x1C at 8 gives 0000001C, while 0x123456789AB keeps
// its eleven digits. Zero still gives one digit.
TEST(HexText, UpperCaseDigitsPaddedWithZeros) {
  struct Case {
    std::uintmax_t value;
    int minDigits;
    std::string text;
  };
  const Case cases[] = {
      {0, 8, "00000000"},
      {0, 1, "0"},
      {0x1C, 8, "0000001C"},
      {0xDEADBEEF, 8, "DEADBEEF"},
      {0xEEDFADE, 1, "EEDFADE"},
      {0x123456789AB, 8, "123456789AB"},
      {UINTMAX_MAX, 8, "FFFFFFFFFFFFFFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(tk::HexText(c.value, c.minDigits).View(), c.text);
}

struct FaultReport : ::testing::Test {
  tk::MemoryToolkit toolkit;
  const void* const kAddress = reinterpret_cast<const void*>(0x401234);
};

TEST_F(FaultReport, OneBoxWithoutOwnerOrCaptionThenExitCode1) {
  // The place the toolkit answers with for any address here; the box must show its offset 0x234 as
  // 00000234, not the address 0x401234.
  toolkit.codePlace = {"C:\\oltero\\oltero.exe", 0x234};
  try {
    // The toolkit is passed twice because it fills both roles the report needs. The call must not
    // return for a fault that is not recoverable, hence the FAIL after it.
    tk::ReportFault(toolkit, toolkit, Exception("Stack overflow", kAddress));
    FAIL() << "the process goes on";
  } catch (const tk::MemoryToolkit::Terminated& end) {
    EXPECT_EQ(end.code, 1);
  }
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  const auto& box = toolkit.messageBoxes[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_FALSE(box.caption.has_value());
  EXPECT_EQ(box.style.icon, tk::MessageIcon::Error);
  EXPECT_EQ(box.style.modality, tk::Modality::Task);
  EXPECT_EQ(box.style.buttons, tk::MessageButtons::Ok);
  EXPECT_EQ(box.text,
            "Exception Exception in module C:\\oltero\\oltero.exe at 00000234.\nStack overflow");
  EXPECT_EQ(toolkit.locatedAddresses, std::vector<const void*>{kAddress});
}

TEST_F(FaultReport, ARecoverableFaultIsReportedAndTheProgramGoesOn) {
  // The third argument marks the fault as recoverable: the box still appears, but nothing is
  // thrown.
  EXPECT_NO_THROW(tk::ReportFault(toolkit, toolkit, Exception("Division by zero", kAddress, true)));
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  EXPECT_NE(toolkit.messageBoxes[0].text.find("\nDivision by zero"), std::string::npos);
}

TEST_F(FaultReport, AFaultWithoutAddressLeavesThePlaceToTheBackend) {
  EXPECT_THROW(tk::ReportFault(toolkit, toolkit, Exception("Out of memory")), tk::MemoryToolkit::Terminated);
  // The lookup is still made, with null, so that the backend can choose the place.
  EXPECT_EQ(toolkit.locatedAddresses, std::vector<const void*>{nullptr});
}

// A toolkit that runs out of memory when the report asks where the fault lies.
struct OutOfMemoryToolkit : tk::MemoryToolkit {
  // Throws before the usual text can be built, which leaves the report only its fixed one.
  tk::CodePlace LocateCode(const void*) override { throw std::bad_alloc(); }
};

TEST(FaultReportWithoutMemory, TheBoxShowsTheFixedTextAndTheFaultTakesItsCourse) {
  for (bool recoverable : {false, true}) {
    SCOPED_TRACE(recoverable ? "recoverable" : "fatal");
    // A fresh toolkit for each round, so that one box is the right count both times.
    OutOfMemoryToolkit toolkit;
    bool ended = false;
    try {
      tk::ReportFault(toolkit, toolkit, Exception("Integer overflow", nullptr, recoverable));
    } catch (const tk::MemoryToolkit::Terminated& end) {
      ended = true;
      EXPECT_EQ(end.code, 1);
    }
    // Running out of memory changes the text but not the outcome: a fatal fault ends the process
    // and a recoverable one returns.
    EXPECT_EQ(ended, !recoverable);
    ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
    EXPECT_EQ(toolkit.messageBoxes[0].text, "Out of memory");
    EXPECT_EQ(toolkit.messageBoxes[0].style.icon, tk::MessageIcon::Error);
    EXPECT_EQ(toolkit.messageBoxes[0].style.modality, tk::Modality::Task);
  }
}

// A toolkit whose box raises a fault of its own while it is up, as a paint of
// the window behind it could.
struct FaultWhileTheBoxIsUpToolkit : tk::MemoryToolkit {
  tk::MessageAnswer ShowMessageBox(const tk::Window* owner, std::string_view text,
                                   const std::optional<std::string>& caption,
                                   const tk::MessageBoxStyle& style) override {
    tk::MessageAnswer answer = MemoryToolkit::ShowMessageBox(owner, text, caption, style);
    // The base call has already recorded the first box. This nested report throws Terminated
    // although its fault is recoverable, so the answer is not returned and the exception passes
    // through the outer report.
    tk::ReportFault(*this, *this, Exception("Range check error", nullptr, true));
    return answer;
  }
};

TEST(FaultReportWhileABoxIsUp, EndsTheProcessWithoutASecondBox) {
  FaultWhileTheBoxIsUpToolkit toolkit;
  try {
    tk::ReportFault(toolkit, toolkit, Exception("Division by zero", nullptr, true));
    FAIL() << "the process goes on";
  } catch (const tk::MemoryToolkit::Terminated& end) {
    EXPECT_EQ(end.code, 1);
  }
  EXPECT_EQ(toolkit.messageBoxes.size(), 1u);
  // The mark of a box being up is kept outside the toolkit, so it has to be cleared while the
  // exception unwinds; left set, it would make the next report end the process without a box.
  EXPECT_FALSE(tk::ErrorBoxUp());
}

}  // namespace
