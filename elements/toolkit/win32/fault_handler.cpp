#include "elements/toolkit/win32/fault_handler.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>

#include "elements/exception.h"
#include "elements/toolkit/fault.h"
#include "elements/toolkit/win32/wide_text.h"

namespace tk::win32 {

namespace {

struct FaultName {
  DWORD code;
  const char* message;
};

// Every fault with a fixed message; an access violation's message is made
// from its record.
constexpr FaultName kFaultNames[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "Division by zero"},
    {EXCEPTION_INT_OVERFLOW, "Integer overflow"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "Range check error"},
    {EXCEPTION_FLT_INVALID_OPERATION, "Invalid floating point operation"},
    {EXCEPTION_FLT_INEXACT_RESULT, "Invalid floating point operation"},
    {EXCEPTION_FLT_STACK_CHECK, "Invalid floating point operation"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "Division by zero"},
    {EXCEPTION_FLT_OVERFLOW, "Floating point overflow"},
    {EXCEPTION_FLT_UNDERFLOW, "Floating point underflow"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, "Floating point underflow"},
    {EXCEPTION_PRIV_INSTRUCTION, "Privileged instruction"},
    {EXCEPTION_STACK_OVERFLOW, "Stack overflow"},
};

const char* FixedMessage(DWORD code) {
  for (const FaultName& name : kFaultNames) {
    if (name.code == code) return name.message;
  }
  return nullptr;
}

// An address as the error box writes it: upper-case hexadecimal, at least
// eight digits.
std::string AddressText(std::uintptr_t address) {
  char text[24];
  std::snprintf(text, sizeof text, "%08" PRIXPTR, address);
  return text;
}

std::string AccessViolationMessage(const EXCEPTION_RECORD& record) {
  auto address = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
  bool write = record.NumberParameters >= 1 && record.ExceptionInformation[0] == 1;
  std::uintptr_t accessed = record.NumberParameters >= 2 ? record.ExceptionInformation[1] : 0;
  std::string message = "Access violation at address " + AddressText(address);
  if (std::optional<CodePlace> place = ModulePlace(record.ExceptionAddress)) {
    std::string::size_type folderEnd = place->modulePath.find_last_of("\\/");
    message += " in module '" + place->modulePath.substr(folderEnd + 1) + "'";
  }
  return message + ". " + (write ? "Write" : "Read") + " of address " + AddressText(accessed);
}

Toolkit* reportingToolkit = nullptr;
std::atomic<bool> faultReported{false};

[[noreturn]] void ReportAndEnd(const EXCEPTION_RECORD& record) {
  // A fault while the box is up ends the process without a second box.
  if (!faultReported.exchange(true)) {
    ReportFault(*reportingToolkit,
                Exception(ProcessorFaultMessage(record), record.ExceptionAddress));
  }
  ExitProcess(1);
}

DWORD WINAPI ReportOnFreshStack(void* record) {
  ReportAndEnd(*static_cast<const EXCEPTION_RECORD*>(record));
}

// A stack that overflowed has no room for the error box: the report is made
// on a thread of its own while the faulting thread waits.
[[noreturn]] void Report(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
    EXCEPTION_RECORD copy = record;
    if (HANDLE reporter = CreateThread(nullptr, 0, &ReportOnFreshStack, &copy, 0, nullptr)) {
      WaitForSingleObject(reporter, INFINITE);
    }
  }
  ReportAndEnd(record);
}

bool InProgramImage(const void* address) {
  MEMORY_BASIC_INFORMATION memory{};
  return VirtualQuery(address, &memory, sizeof memory) &&
         memory.AllocationBase == GetModuleHandleW(nullptr);
}

// Sees a processor fault of the program's code first, before the system's
// own handling of callbacks can swallow it.
LONG CALLBACK ProgramFault(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  bool processorFault =
      record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION || FixedMessage(record.ExceptionCode);
  if (!processorFault || !InProgramImage(record.ExceptionAddress)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  Report(record);
}

LONG WINAPI UnhandledFault(EXCEPTION_POINTERS* pointers) { Report(*pointers->ExceptionRecord); }

}  // namespace

std::optional<CodePlace> ModulePlace(const void* address) {
  MEMORY_BASIC_INFORMATION memory{};
  if (!address || !VirtualQuery(address, &memory, sizeof memory) || !memory.AllocationBase) {
    return std::nullopt;
  }
  auto module = static_cast<HMODULE>(memory.AllocationBase);
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
  if (length == 0) return std::nullopt;
  return CodePlace{FromWide({path, length}),
                   reinterpret_cast<std::uintptr_t>(address) -
                       reinterpret_cast<std::uintptr_t>(module)};
}

std::string ProgramPath() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  return FromWide({path, length});
}

std::string ProcessorFaultMessage(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) return AccessViolationMessage(record);
  if (const char* message = FixedMessage(record.ExceptionCode)) return message;
  char text[40];
  std::snprintf(text, sizeof text, "External exception %lX",
                static_cast<unsigned long>(record.ExceptionCode));
  return text;
}

void InstallFaultHandlers(Toolkit& toolkit) {
  reportingToolkit = &toolkit;
  AddVectoredExceptionHandler(1, &ProgramFault);
  SetUnhandledExceptionFilter(&UnhandledFault);
}

}  // namespace tk::win32
