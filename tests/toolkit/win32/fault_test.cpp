/*
 * Checks how a processor fault becomes the text of an error box, without raising a real fault.
 * Hand-filled exception records go through ProcessorFaultMessage for the wording, and bare
 * addresses go through LocateCode for the module path and offset that ErrorBoxText puts before the
 * wording. Both halves use the address of one empty function as code known to lie in the test
 * program, so the expected texts are built at run time from wherever it was loaded.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "tests/toolkit/win32/program_window.h"
#include "toolkit/fault.h"
#include "toolkit/win32/fault_handler.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_services.h"

namespace win32_test {
namespace {

// Pads to eight upper-case digits and lets longer values grow: 0x1C gives 0000001C. The buffer has
// room for the 16 digits of a 64-bit address and the terminator.
std::string Hex(std::uintptr_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%08" PRIXPTR, value);
  return text;
}

void CodeInTheProgram() {}
const void* const kCodeInTheProgram = reinterpret_cast<const void*>(&CodeInTheProgram);

TEST(FaultMessageTest, EveryFaultCodeGetsItsMessage) {
  const auto inProgram = reinterpret_cast<std::uintptr_t>(kCodeInTheProgram);
  struct Case {
    DWORD code;
    std::uintptr_t address;
    // Used by access violations alone: first 0 for a read or 1 for a write, then the address that
    // was touched.
    std::uintptr_t access[2];
    std::string message;
  };
  // An address in no module, such as 0x10, drops the "in module" part. A code without its own
  // wording is printed in hex without padding, so 0x0EEDFADE loses its leading zero.
  const Case cases[] = {
      {EXCEPTION_INT_DIVIDE_BY_ZERO, inProgram, {}, "Division by zero"},
      {EXCEPTION_INT_OVERFLOW, inProgram, {}, "Integer overflow"},
      {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, inProgram, {}, "Range check error"},
      {EXCEPTION_FLT_INVALID_OPERATION, inProgram, {}, "Invalid floating point operation"},
      {EXCEPTION_FLT_INEXACT_RESULT, inProgram, {}, "Invalid floating point operation"},
      {EXCEPTION_FLT_STACK_CHECK, inProgram, {}, "Invalid floating point operation"},
      {EXCEPTION_FLT_DIVIDE_BY_ZERO, inProgram, {}, "Division by zero"},
      {EXCEPTION_FLT_OVERFLOW, inProgram, {}, "Floating point overflow"},
      {EXCEPTION_FLT_UNDERFLOW, inProgram, {}, "Floating point underflow"},
      {EXCEPTION_FLT_DENORMAL_OPERAND, inProgram, {}, "Floating point underflow"},
      {EXCEPTION_PRIV_INSTRUCTION, inProgram, {}, "Privileged instruction"},
      {EXCEPTION_STACK_OVERFLOW, inProgram, {}, "Stack overflow"},
      {EXCEPTION_ACCESS_VIOLATION, inProgram, {0, 0x1C},
       "Access violation at address " + Hex(inProgram) +
           " in module 'oltero_win32_toolkit_tests.exe'. Read of address 0000001C"},
      {EXCEPTION_ACCESS_VIOLATION, inProgram, {1, 0xDEADBEEF},
       "Access violation at address " + Hex(inProgram) +
           " in module 'oltero_win32_toolkit_tests.exe'. Write of address DEADBEEF"},
      {EXCEPTION_ACCESS_VIOLATION, 0x10, {1, 0x20},
       "Access violation at address 00000010. Write of address 00000020"},
      {0xE06D7363, inProgram, {}, "External exception E06D7363"},
      {0x0EEDFADE, inProgram, {}, "External exception EEDFADE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXCEPTION_RECORD record{};
    record.ExceptionCode = c.code;
    record.ExceptionAddress = reinterpret_cast<void*>(c.address);
    // Other records keep NumberParameters at 0, so their message has to come from the code alone.
    if (c.code == EXCEPTION_ACCESS_VIOLATION) {
      record.NumberParameters = 2;
      record.ExceptionInformation[0] = c.access[0];
      record.ExceptionInformation[1] = c.access[1];
    }
    EXPECT_EQ(tk::win32::ProcessorFaultMessage(record).View(), c.message);
  }
}

TEST(LocateCodeTest, CodeOfTheProgramIsAnOffsetIntoTheProgramFile) {
  tk::win32::Win32Services services;
  auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
  auto address = reinterpret_cast<std::uintptr_t>(kCodeInTheProgram);
  tk::CodePlace place = services.LocateCode(kCodeInTheProgram);
  EXPECT_EQ(place.modulePath, tk::win32::FromWide(ThisProgram()));
  // Counted from the module's load address, so the offset stays the same wherever the program is
  // loaded.
  EXPECT_EQ(place.offset, address - base);
  std::string offset = Hex(address - base);
  ASSERT_EQ(offset.size(), 8u);
  EXPECT_EQ(tk::ErrorBoxText("Exception", place, "Division by zero").View(),
            "Exception Exception in module " + tk::win32::FromWide(ThisProgram()) + " at " +
                offset + ".\nDivision by zero");
}

// With no module to count from, the program's own path is given and one page is taken from the
// bare address: 0x10000 - 0x1000 = 0xF000. The load address plays no part.
TEST(LocateCodeTest, AddressOutsideEveryModuleCountsFromTheProgramLessAPage) {
  tk::win32::Win32Services services;
  auto* outside = reinterpret_cast<const void*>(std::uintptr_t{0x10000});
  tk::CodePlace place = services.LocateCode(outside);
  EXPECT_EQ(place.modulePath, tk::win32::FromWide(ThisProgram()));
  EXPECT_EQ(place.offset, 0x10000u - 4096);
}

}  // namespace
}  // namespace win32_test
