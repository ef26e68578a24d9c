#include "toolkit/win32/fault_handler.h"

#include <atomic>
#include <exception>
#include <iterator>

#include "base/cp1251.h"
#include "base/fault_texts.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

namespace {

struct FaultName {
  DWORD code;
  const char* message;
};

// Every fault with a fixed message; an access violation's message is made
// from its record.
constexpr FaultName kFaultNames[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, fault_text::kDivisionByZero},
    {EXCEPTION_INT_OVERFLOW, fault_text::kIntegerOverflow},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, fault_text::kRangeCheckError},
    {EXCEPTION_FLT_INVALID_OPERATION, fault_text::kInvalidFloatingPointOperation},
    {EXCEPTION_FLT_INEXACT_RESULT, fault_text::kInvalidFloatingPointOperation},
    {EXCEPTION_FLT_STACK_CHECK, fault_text::kInvalidFloatingPointOperation},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, fault_text::kDivisionByZero},
    {EXCEPTION_FLT_OVERFLOW, fault_text::kFloatingPointOverflow},
    {EXCEPTION_FLT_UNDERFLOW, fault_text::kFloatingPointUnderflow},
    {EXCEPTION_FLT_DENORMAL_OPERAND, fault_text::kFloatingPointUnderflow},
    {EXCEPTION_PRIV_INSTRUCTION, fault_text::kPrivilegedInstruction},
    {EXCEPTION_STACK_OVERFLOW, fault_text::kStackOverflow},
};

const char* FixedMessage(DWORD code) {
  for (const FaultName& name : kFaultNames) {
    if (name.code == code) return name.message;
  }
  return nullptr;
}

// The longest full path of a module that the report names.
constexpr DWORD kModulePathLength = MAX_PATH * 4;
using ModulePath = FixedText<kModulePathLength>;

// The file of a loaded module, the program's for null; empty when it cannot
// be told. It needs no memory, for the message of a processor fault.
ModulePath ModuleFile(HMODULE module) {
  wchar_t wide[kModulePathLength];
  DWORD length = GetModuleFileNameW(module, wide, kModulePathLength);
  char bytes[kModulePathLength];
  std::size_t count = Utf16ToCp1251({reinterpret_cast<const char16_t*>(wide), length}, bytes,
                                    std::size(bytes));
  ModulePath path;
  path << std::string_view(bytes, count);
  return path;
}

// The module that holds a code address; null for an address outside every
// loaded module.
HMODULE ModuleOf(const void* address) {
  MEMORY_BASIC_INFORMATION memory{};
  if (!address || !VirtualQuery(address, &memory, sizeof memory)) return nullptr;
  return static_cast<HMODULE>(memory.AllocationBase);
}

FaultText AccessViolationMessage(const EXCEPTION_RECORD& record) {
  auto address = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
  bool write = record.NumberParameters >= 1 && record.ExceptionInformation[0] == 1;
  std::uintptr_t accessed = record.NumberParameters >= 2 ? record.ExceptionInformation[1] : 0;
  FaultText message;
  message << fault_text::kAccessViolationAt << " " << HexText(address, 8);
  if (HMODULE module = ModuleOf(record.ExceptionAddress)) {
    ModulePath file = ModuleFile(module);
    std::string_view path = file.View();
    if (!path.empty()) {
      message << " in module '" << path.substr(path.find_last_of("\\/") + 1) << "'";
    }
  }
  message << ". " << (write ? fault_text::kWriteOf : fault_text::kReadOf) << " "
          << HexText(accessed, 8);
  return message;
}

// How long the box of a processor fault may take, from the fault, until it
// can be seen and answered. A fault can leave the process in a state where
// no box can be made (the heap's lock held by the faulting thread, say); the
// process then ends with exit code 1 instead of hanging. Once the box is up
// the user takes as long as they like.
constexpr DWORD kBoxDeadlineMs = 5000;

// The atom of the window class of dialog boxes ("#32770"), the message
// box's.
constexpr ULONG_PTR kDialogClassAtom = 0x8002;

// The reporting machinery, made when the handlers are installed, since a
// fault may leave nothing to make it with: the toolkit that shows the box, a
// thread with a stack of its own that shows it when the faulting thread
// cannot, and the events between the thread that shows the box and the one
// that watches it. Until the faulting thread has woken the spare thread, it
// asks the loader nothing and allocates nothing: another thread may hold the
// loader's lock or the heap's for ever, and the deadline runs only once the
// spare thread is awake.
struct Reporter {
  Toolkit* toolkit = nullptr;
  Services* services = nullptr;
  HMODULE programImage = nullptr;
  DWORD uiThread = 0;  // the thread that installed the handlers
  DWORD spareThread = 0;
  HANDLE faulted = nullptr;     // a fault is being reported
  HANDLE boxAnswers = nullptr;  // the box of the fault is up and takes input
  std::atomic<bool> reporting{false};
  std::atomic<DWORD> boxThread{0};  // the thread that shows the box
  ULONGLONG faultTime = 0;
  EXCEPTION_RECORD record{};  // the fault, for the spare thread to show
};
Reporter reporter;

// Tells that the box of the fault can be seen and answered: the dialog loop
// of the thread that shows it hands on a message of the box while the box is
// visible.
LRESULT CALLBACK WatchBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && reporter.reporting.load() &&
      GetCurrentThreadId() == reporter.boxThread.load()) {
    HWND box = GetAncestor(reinterpret_cast<const MSG*>(lParam)->hwnd, GA_ROOT);
    if (box && IsWindowVisible(box) && GetClassLongPtrW(box, GCW_ATOM) == kDialogClassAtom) {
      SetEvent(reporter.boxAnswers);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Shows the box for the fault in the record and ends the process.
[[noreturn]] void ShowReport(const EXCEPTION_RECORD& record) {
  ReportFault(*reporter.toolkit, *reporter.services, ProcessorFaultMessage(record).View(),
              record.ExceptionAddress, false);
  EndProcessNow(1);
}

// Keeps the deadline of the box that the other thread shows: the process
// ends unless the box can be seen and answered in time. Then it waits for as
// long as the user takes: closing the box ends the process. It calls nothing
// that could wait for a lock the faulting thread holds, and it never returns,
// since a thread that ends runs the libraries' detach code under the
// loader's lock, and that may wait for the heap's lock of the faulting thread
// while the box waits for the loader's.
[[noreturn]] void WatchTheBox() {
  ULONGLONG elapsed = GetTickCount64() - reporter.faultTime;
  DWORD left = elapsed < kBoxDeadlineMs ? static_cast<DWORD>(kBoxDeadlineMs - elapsed) : 0;
  if (WaitForSingleObject(reporter.boxAnswers, left) != WAIT_OBJECT_0) EndProcessNow(1);
  for (;;) Sleep(INFINITE);
}

// The spare thread: puts its box watcher in place, tells through the event
// `started` that it waits, holding nothing, and waits until a fault is
// reported, then shows the box or watches the one the faulting thread shows.
// Everything of its start that takes the loader's lock or the heap's (the
// libraries' attach code, its thread-local storage, the window system's data
// of the thread) has run by then.
DWORD WINAPI SpareThread(void* started) {
  SetWindowsHookExW(WH_MSGFILTER, &WatchBox, nullptr, GetCurrentThreadId());
  SignalObjectAndWait(static_cast<HANDLE>(started), reporter.faulted, INFINITE, FALSE);
  if (reporter.boxThread.load() == GetCurrentThreadId()) ShowReport(reporter.record);
  WatchTheBox();
}

// A stack that overflowed has no room for the error box, and a thread that
// is not the window thread has no box watcher: the spare thread then shows
// it while the faulting thread watches. Otherwise the faulting thread shows
// it, task-modal over its windows, while the spare thread watches.
[[noreturn]] void Report(const EXCEPTION_RECORD& record) {
  // A fault while a box is up, or while this one is made, ends the process
  // without a second box.
  if (reporter.reporting.exchange(true) || ErrorBoxUp()) EndProcessNow(1);
  reporter.faultTime = GetTickCount64();
  bool showHere =
      record.ExceptionCode != EXCEPTION_STACK_OVERFLOW && GetCurrentThreadId() == reporter.uiThread;
  reporter.record = record;
  reporter.boxThread = showHere ? GetCurrentThreadId() : reporter.spareThread;
  SetEvent(reporter.faulted);
  if (showHere) ShowReport(record);
  WatchTheBox();
}

bool InProgramImage(const void* address) {
  MEMORY_BASIC_INFORMATION memory{};
  return VirtualQuery(address, &memory, sizeof memory) &&
         memory.AllocationBase == reporter.programImage;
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

#if !defined(__SEH__)
// The exception that the C++ run time of the 64-bit program raises through
// Windows for a C++ exception that nothing catches ("GCC"): it reaches the
// unhandled-fault filter like any other. The 32-bit run time unwinds by
// tables of its own and calls terminate instead, which raises the same
// exception, so that such an exception ends in the same report.
constexpr DWORD kUncaughtThrow = 0x20474343;

[[noreturn]] void RaiseUncaughtThrow() {
  RaiseException(kUncaughtThrow, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  EndProcessNow(1);
}
#endif

}  // namespace

std::optional<CodePlace> ModulePlace(const void* address) {
  HMODULE module = ModuleOf(address);
  if (!module) return std::nullopt;
  ModulePath path = ModuleFile(module);
  if (path.View().empty()) return std::nullopt;
  return CodePlace{std::string(path.View()), reinterpret_cast<std::uintptr_t>(address) -
                                                 reinterpret_cast<std::uintptr_t>(module)};
}

std::string ProgramPath() { return std::string(ModuleFile(nullptr).View()); }

void EndProcessNow(UINT exitCode) {
  TerminateProcess(GetCurrentProcess(), exitCode);
  ExitProcess(exitCode);  // TerminateProcess on itself does not return
}

FaultText ProcessorFaultMessage(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) return AccessViolationMessage(record);
  FaultText message;
  if (const char* fixed = FixedMessage(record.ExceptionCode)) {
    message << fixed;
  } else {
    message << fault_text::kExternalException << " " << HexText(record.ExceptionCode, 1);
  }
  return message;
}

void InstallFaultHandlers(Toolkit& toolkit, Services& services) {
  reporter.toolkit = &toolkit;
  reporter.services = &services;
  reporter.programImage = GetModuleHandleW(nullptr);
  reporter.uiThread = GetCurrentThreadId();
  reporter.faulted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  reporter.boxAnswers = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetWindowsHookExW(WH_MSGFILTER, &WatchBox, nullptr, reporter.uiThread);
  // The spare thread must have started before a fault can come: a thread
  // still starting waits for the loader's lock and the heap's, which the
  // faulting thread may hold, and would neither show the box nor keep its
  // deadline. Its stack is committed now: a fault may leave no memory to
  // grow it.
  KernelObject started(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  KernelObject spare(CreateThread(nullptr, 256 * 1024, &SpareThread, started.Get(), 0,
                                  &reporter.spareThread));
  if (spare.Get()) WaitForSingleObject(started.Get(), INFINITE);
  AddVectoredExceptionHandler(1, &ProgramFault);
  SetUnhandledExceptionFilter(&UnhandledFault);
#if !defined(__SEH__)
  std::set_terminate(&RaiseUncaughtThrow);
#endif
}

}  // namespace tk::win32
