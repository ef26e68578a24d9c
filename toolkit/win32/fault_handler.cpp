#include "toolkit/win32/fault_handler.h"

#include <atomic>

#include "base/exception.h"
#include "toolkit/fault.h"
#include "toolkit/win32/wide_text.h"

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

std::string AddressText(std::uintptr_t address) { return HexText(address, 8); }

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

// How long the box of a processor fault may take to come up. A fault can
// leave the process in a state where no box can be made (the heap's lock
// held by the faulting thread, say); the process then ends with exit code 1
// instead of hanging. Once the box is up the user takes as long as they like.
constexpr DWORD kBoxDeadlineMs = 5000;

// The reporting machinery, made when the handlers are installed, since a
// fault may leave nothing to make it with: the toolkit that shows the box, a
// thread with a stack of its own that shows it when the faulting thread
// cannot, and the events between them.
struct Reporter {
  Toolkit* toolkit = nullptr;
  Services* services = nullptr;
  DWORD uiThread = 0;    // the thread that installed the handlers
  HANDLE faulted = nullptr;   // a fault is to be reported by the spare thread
  HANDLE boxShown = nullptr;  // the box of the fault is up
  HANDLE spareThread = nullptr;
  DWORD spareThreadId = 0;
  std::atomic<bool> reporting{false};
  bool spareShows = false;  // the box is the spare thread's, of this record
  EXCEPTION_RECORD record{};
};
Reporter reporter;

// Tells that the box of the fault is up: the activation of a window of a
// reporting thread while a report is under way.
LRESULT CALLBACK WatchBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && reporter.reporting.load()) SetEvent(reporter.boxShown);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Shows the box for the fault in the record and ends the process.
[[noreturn]] void ShowReport(const EXCEPTION_RECORD& record) {
  ShowFaultReport(
      *reporter.toolkit, *reporter.services,
      [&record] {
        return ErrorBoxText("Exception", reporter.services->LocateCode(record.ExceptionAddress),
                            ProcessorFaultMessage(record));
      },
      false);
  EndProcessNow(1);
}

// Waits for the box that the other thread shows: the process ends if it is
// not up in time, and when it is closed.
[[noreturn]] void WatchOtherThreadsBox() {
  if (WaitForSingleObject(reporter.boxShown, kBoxDeadlineMs) != WAIT_OBJECT_0) EndProcessNow(1);
  WaitForSingleObject(reporter.spareThread, INFINITE);
  EndProcessNow(1);
}

// The spare thread: waits, with its box watcher in place, until it is asked
// to report a fault, or to watch the box the faulting thread shows.
DWORD WINAPI SpareThread(void*) {
  SetWindowsHookExW(WH_CBT, &WatchBox, nullptr, GetCurrentThreadId());
  WaitForSingleObject(reporter.faulted, INFINITE);
  if (reporter.spareShows) ShowReport(reporter.record);
  // The faulting thread shows the box itself.
  if (WaitForSingleObject(reporter.boxShown, kBoxDeadlineMs) != WAIT_OBJECT_0) EndProcessNow(1);
  return 0;
}

// A stack that overflowed has no room for the error box, and a thread that
// is not the window thread has no box watcher: the spare thread then shows
// it while the faulting thread watches. Otherwise the faulting thread shows
// it, task-modal over its windows, while the spare thread watches.
[[noreturn]] void Report(const EXCEPTION_RECORD& record) {
  // A fault while a box is up, or while this one is made, ends the process
  // without a second box.
  if (reporter.reporting.exchange(true) || ErrorBoxUp()) EndProcessNow(1);
  bool showHere =
      record.ExceptionCode != EXCEPTION_STACK_OVERFLOW && GetCurrentThreadId() == reporter.uiThread;
  if (!showHere) {
    reporter.record = record;
    reporter.spareShows = true;
    SetEvent(reporter.faulted);
    WatchOtherThreadsBox();
  }
  SetEvent(reporter.faulted);
  ShowReport(record);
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

// The file of a loaded module, the program's for null; empty when it cannot
// be told.
std::string ModuleFile(HMODULE module) {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
  return FromWide({path, length});
}

}  // namespace

std::optional<CodePlace> ModulePlace(const void* address) {
  MEMORY_BASIC_INFORMATION memory{};
  if (!address || !VirtualQuery(address, &memory, sizeof memory) || !memory.AllocationBase) {
    return std::nullopt;
  }
  auto module = static_cast<HMODULE>(memory.AllocationBase);
  std::string path = ModuleFile(module);
  if (path.empty()) return std::nullopt;
  return CodePlace{std::move(path), reinterpret_cast<std::uintptr_t>(address) -
                                        reinterpret_cast<std::uintptr_t>(module)};
}

std::string ProgramPath() { return ModuleFile(nullptr); }

void EndProcessNow(UINT exitCode) {
  TerminateProcess(GetCurrentProcess(), exitCode);
  ExitProcess(exitCode);  // TerminateProcess on itself does not return
}

std::string ProcessorFaultMessage(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) return AccessViolationMessage(record);
  if (const char* message = FixedMessage(record.ExceptionCode)) return message;
  return "External exception " + HexText(record.ExceptionCode, 1);
}

void InstallFaultHandlers(Toolkit& toolkit, Services& services) {
  reporter.toolkit = &toolkit;
  reporter.services = &services;
  reporter.uiThread = GetCurrentThreadId();
  reporter.faulted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  reporter.boxShown = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetWindowsHookExW(WH_CBT, &WatchBox, nullptr, reporter.uiThread);
  // Its stack is committed now: a fault may leave no memory to grow it.
  reporter.spareThread =
      CreateThread(nullptr, 256 * 1024, &SpareThread, nullptr, 0, &reporter.spareThreadId);
  AddVectoredExceptionHandler(1, &ProgramFault);
  SetUnhandledExceptionFilter(&UnhandledFault);
}

}  // namespace tk::win32
