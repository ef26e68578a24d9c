#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/exception.h"
#include "tests/toolkit/win32/child_modes.h"
#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/fault_handler.h"
#include "toolkit/win32/wide_text.h"

// Allocation that fails on request, for the report of a fault made while
// memory has run out. It serves the whole test program.
namespace {
std::atomic<bool> failAllocations{false};
}  // namespace

void* operator new(std::size_t size) {
  if (!failAllocations.load()) {
    if (void* memory = std::malloc(size ? size : 1)) return memory;
  }
  throw std::bad_alloc();
}
// Optimising, GCC inlines these into the code of a new-expression and takes
// the free() of what this operator new took from malloc for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace win32_test {
namespace {

// --- What the child processes do.

// The exit code of a child whose library detach code or exit handlers ran
// after a fatal fault's box.
constexpr DWORD kDetachRan = 42;
bool watchDetach = false;

// Arms the watch on both: the detach code of a library of the test's own, and
// an exit handler.
void WatchDetach() {
  watchDetach = true;
  HMODULE library = LoadLibraryW(L"oltero_detach_watch.dll");
  auto arm = reinterpret_cast<void (*)()>(
      reinterpret_cast<void*>(GetProcAddress(library, "ArmDetachWatch")));
  if (!arm) std::abort();
  arm();
  std::atexit([] {
    if (watchDetach) TerminateProcess(GetCurrentProcess(), kDetachRan);
  });
}

void CodeInTheProgram() {}
const void* const kCodeInTheProgram = reinterpret_cast<const void*>(&CodeInTheProgram);

// Runs `body` with the fault handlers installed as the program installs
// them. A fatal fault must end the process before its detach code and exit
// handlers.
int WithFaultHandlers(bool fatal, const std::function<void(tk::win32::Win32Toolkit&)>& body) {
  if (fatal) WatchDetach();
  tk::win32::Win32Toolkit toolkit;
  tk::win32::InstallFaultHandlers(toolkit, toolkit.System());
  body(toolkit);
  return 0;
}

// A button whose press faults, on a shown window of the program's kind.
int PressFaultingButton(std::function<void()> fault, bool fatal = true) {
  return WithFaultHandlers(fatal, [&fault](tk::win32::Win32Toolkit& toolkit) {
    std::unique_ptr<tk::MainWindow> window = toolkit.CreateMainWindow();
    std::unique_ptr<tk::Button> button = toolkit.CreateButton(*window);
    button->SetSize(60, 20);
    button->SetOnClick(std::move(fault));
    toolkit.PostQuit();
    toolkit.RunMessageLoop();
    SendMessageW(reinterpret_cast<HWND>(static_cast<std::intptr_t>(button->Handle())), BM_CLICK,
                 0, 0);
  });
}

// A fault at once after the handlers are installed, before any window of the
// process exists, under the guard that the program's start-up runs under.
int FaultAtStartUp(std::function<void()> fault) {
  return WithFaultHandlers(true, [&fault](tk::win32::Win32Toolkit& toolkit) {
    tk::RunGuarded(toolkit, toolkit.System(), fault);
  });
}

volatile bool keepRecursing = true;

__attribute__((noinline)) int Recurse(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return keepRecursing ? Recurse(depth + 1) + frame[0] : 0;
}

// Lets allocation work again once a box of this thread is up.
LRESULT CALLBACK AllocateAgainOnceABoxIsUp(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) failAllocations = false;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The program's window running its message loop until something ends it.
int RunningWindow() {
  tk::win32::Win32Toolkit toolkit;
  std::unique_ptr<tk::MainWindow> window = toolkit.CreateMainWindow();
  window->SetSize(420, 170);
  toolkit.ShowApplication();
  toolkit.RunMessageLoop();
  return 0;
}

const struct ChildMode {
  const wchar_t* name;
  std::function<int()> run;
} kChildModes[] = {
    {L"AccessViolation",
     [] { return PressFaultingButton([] { *static_cast<volatile int*>(nullptr) = 1; }); }},
    {L"IntegerDivisionByZero",
     [] {
       return PressFaultingButton([] {
         volatile int dividend = 12;
         volatile int zero = 0;
         volatile int quotient = dividend / zero;
         (void)quotient;
       });
     }},
    {L"StackOverflow", [] { return PressFaultingButton([] { Recurse(0); }); }},
    {L"StackOverflowHoldingTheHeapLock",
     [] {
       return PressFaultingButton([] {
         HeapLock(GetProcessHeap());
         Recurse(0);
       });
     }},
    {L"ThrownFault",
     [] {
       return PressFaultingButton([] { throw Exception("Integer overflow", kCodeInTheProgram); });
     }},
    {L"RecoverableFault",
     [] {
       return PressFaultingButton(
           [] { throw Exception("Division by zero", kCodeInTheProgram, true); }, false);
     }},
    {L"OutOfMemoryInTheReport",
     [] {
       SetWindowsHookExW(WH_CBT, &AllocateAgainOnceABoxIsUp, nullptr, GetCurrentThreadId());
       return PressFaultingButton([] {
         std::string message = "Integer overflow";
         failAllocations = true;
         throw Exception(std::move(message), kCodeInTheProgram);
       });
     }},
    {L"RunningWindow", &RunningWindow},
};

// --- The fault states: every kind of fault, with every lock a fault may
// leave held, on either thread and at start-up, each in a child process of
// its own.

enum class Fault { AccessViolation, DivisionByZero, StackOverflow, Throw };
enum class Held { Nothing, HeapLocked, LoaderLocked, NoMemory, SecondFault };
// Where the fault comes: in a click handler on the window's thread, on a
// thread that the handler starts, or on the thread that installed the
// handlers at once after it did, before any window exists (as a heap
// corrupted early would give).
enum class Where { WindowThread, SecondThread, StartUp };
// What the user meets: the box, or the process ending with exit code 1
// without waiting for one (a second fault ends it while the first box is
// up), or either. The faulting thread can show the box whatever locks it
// holds, since it holds them itself; the spare thread, which shows it for a
// stack overflow or a fault of another thread, cannot while the faulting
// thread holds the heap's lock, and may not while it holds the loader's, as
// the system's libraries need it or not.
enum class Outcome { Box, ExitCode1, BoxOrExitCode1 };

struct FaultState {
  Fault fault;
  Held held;
  Where where;
  Outcome outcome;
};

constexpr const wchar_t* kFaultNames[] = {L"AccessViolation", L"DivisionByZero",
                                          L"StackOverflow", L"Throw"};
constexpr const wchar_t* kHeldNames[] = {L"Nothing", L"HeapLocked", L"LoaderLocked", L"NoMemory",
                                         L"SecondFault"};
constexpr const wchar_t* kWhereNames[] = {L"WindowThread", L"SecondThread", L"StartUp"};

// Its child mode: "FaultState/" and the three names.
std::wstring ModeName(const FaultState& state) {
  return std::wstring(L"FaultState/") + kFaultNames[static_cast<int>(state.fault)] + L"/" +
         kHeldNames[static_cast<int>(state.held)] + L"/" +
         kWhereNames[static_cast<int>(state.where)];
}

using enum Fault;
using enum Held;
using enum Where;
using enum Outcome;
const FaultState kFaultStates[] = {
    {AccessViolation, Nothing, WindowThread, Box},
    {AccessViolation, HeapLocked, WindowThread, Box},
    {AccessViolation, LoaderLocked, WindowThread, Box},
    {AccessViolation, NoMemory, WindowThread, Box},
    {AccessViolation, SecondFault, WindowThread, ExitCode1},
    {AccessViolation, Nothing, SecondThread, Box},
    {AccessViolation, HeapLocked, SecondThread, ExitCode1},
    {AccessViolation, LoaderLocked, SecondThread, BoxOrExitCode1},
    {AccessViolation, NoMemory, SecondThread, Box},
    {AccessViolation, SecondFault, SecondThread, ExitCode1},
    {AccessViolation, Nothing, StartUp, Box},
    {AccessViolation, HeapLocked, StartUp, Box},
    {AccessViolation, LoaderLocked, StartUp, Box},
    {AccessViolation, NoMemory, StartUp, Box},
    {AccessViolation, SecondFault, StartUp, ExitCode1},
    {DivisionByZero, Nothing, WindowThread, Box},
    {DivisionByZero, HeapLocked, WindowThread, Box},
    {DivisionByZero, LoaderLocked, WindowThread, Box},
    {DivisionByZero, NoMemory, WindowThread, Box},
    {DivisionByZero, SecondFault, WindowThread, ExitCode1},
    {DivisionByZero, Nothing, SecondThread, Box},
    {DivisionByZero, HeapLocked, SecondThread, ExitCode1},
    {DivisionByZero, LoaderLocked, SecondThread, BoxOrExitCode1},
    {DivisionByZero, NoMemory, SecondThread, Box},
    {DivisionByZero, SecondFault, SecondThread, ExitCode1},
    {DivisionByZero, Nothing, StartUp, Box},
    {DivisionByZero, HeapLocked, StartUp, Box},
    {DivisionByZero, LoaderLocked, StartUp, Box},
    {DivisionByZero, NoMemory, StartUp, Box},
    {DivisionByZero, SecondFault, StartUp, ExitCode1},
    {StackOverflow, Nothing, WindowThread, Box},
    {StackOverflow, HeapLocked, WindowThread, ExitCode1},
    {StackOverflow, LoaderLocked, WindowThread, BoxOrExitCode1},
    {StackOverflow, NoMemory, WindowThread, Box},
    {StackOverflow, SecondFault, WindowThread, ExitCode1},
    {StackOverflow, Nothing, SecondThread, Box},
    {StackOverflow, HeapLocked, SecondThread, ExitCode1},
    {StackOverflow, LoaderLocked, SecondThread, BoxOrExitCode1},
    {StackOverflow, NoMemory, SecondThread, Box},
    {StackOverflow, SecondFault, SecondThread, ExitCode1},
    {StackOverflow, Nothing, StartUp, Box},
    {StackOverflow, HeapLocked, StartUp, ExitCode1},
    {StackOverflow, LoaderLocked, StartUp, BoxOrExitCode1},
    {StackOverflow, NoMemory, StartUp, Box},
    {StackOverflow, SecondFault, StartUp, ExitCode1},
    {Throw, Nothing, WindowThread, Box},
    {Throw, HeapLocked, WindowThread, Box},
    {Throw, LoaderLocked, WindowThread, Box},
    {Throw, NoMemory, WindowThread, Box},
    {Throw, SecondFault, WindowThread, ExitCode1},
    {Throw, Nothing, SecondThread, Box},
    {Throw, HeapLocked, SecondThread, ExitCode1},
    {Throw, LoaderLocked, SecondThread, BoxOrExitCode1},
    {Throw, NoMemory, SecondThread, Box},
    {Throw, SecondFault, SecondThread, ExitCode1},
    {Throw, Nothing, StartUp, Box},
    {Throw, HeapLocked, StartUp, Box},
    {Throw, LoaderLocked, StartUp, Box},
    {Throw, NoMemory, StartUp, Box},
    {Throw, SecondFault, StartUp, ExitCode1},
};

// Takes the loader's lock, as a library's start-up code runs under it.
void TakeTheLoaderLock() {
  using LockLoaderLock = LONG(NTAPI*)(ULONG, ULONG*, ULONG_PTR*);
  auto lock = reinterpret_cast<LockLoaderLock>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "LdrLockLoaderLock")));
  ULONG_PTR cookie = 0;
  if (!lock || lock(0, nullptr, &cookie) != 0) std::abort();
}

// Whether a message box of this process is on the screen.
bool OwnBoxVisible() {
  for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box;
       box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(box, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(box)) return true;
  }
  return false;
}

// A thread that waits for the box of the first fault and then faults too.
DWORD WINAPI FaultOnceTheBoxIsUp(void*) {
  while (!OwnBoxVisible()) Sleep(20);
  *static_cast<volatile int*>(nullptr) = 2;
  return 0;
}

// Leaves the state held, then raises the fault.
void EnterStateAndFault(const FaultState& state) {
  switch (state.held) {
    case Nothing:
      break;
    case HeapLocked:
      HeapLock(GetProcessHeap());
      break;
    case LoaderLocked:
      TakeTheLoaderLock();
      break;
    case NoMemory:
      failAllocations = true;
      break;
    case SecondFault:
      CloseHandle(CreateThread(nullptr, 0, &FaultOnceTheBoxIsUp, nullptr, 0, nullptr));
      break;
  }
  switch (state.fault) {
    case AccessViolation:
      *static_cast<volatile int*>(nullptr) = 1;
      break;
    case DivisionByZero: {
      volatile int dividend = 12;
      volatile int zero = 0;
      volatile int quotient = dividend / zero;
      (void)quotient;
      break;
    }
    case StackOverflow:
      Recurse(0);
      break;
    case Throw:
      throw Exception("Integer overflow", kCodeInTheProgram);
  }
}

DWORD WINAPI FaultingThread(void* state) {
  EnterStateAndFault(*static_cast<const FaultState*>(state));
  return 0;
}

// The fault comes at start-up, or the press of a button on the program's
// window raises it, on the window thread itself or on a thread it starts
// while it goes on handling messages.
int RunFaultState(const FaultState& state) {
  if (state.held == NoMemory) {
    SetWindowsHookExW(WH_CBT, &AllocateAgainOnceABoxIsUp, nullptr, GetCurrentThreadId());
  }
  if (state.where == StartUp) return FaultAtStartUp([&state] { EnterStateAndFault(state); });
  return PressFaultingButton([&state] {
    if (state.where == WindowThread) return EnterStateAndFault(state);
    CloseHandle(CreateThread(nullptr, 0, &FaultingThread, const_cast<FaultState*>(&state), 0,
                             nullptr));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  });
}

}  // namespace

int RunChildMode(std::wstring_view mode) {
  for (const ChildMode& child : kChildModes) {
    if (mode == child.name) return child.run();
  }
  for (const FaultState& state : kFaultStates) {
    if (mode == ModeName(state)) return RunFaultState(state);
  }
  return 2;
}

test_support::ChildProcess StartChild(std::wstring_view mode) {
  return test_support::ChildProcess(ThisProgram(), kChildFlag + std::wstring(mode));
}

namespace {

// --- The tests that watch them.

// The visible top-level window of the class that the child shows, or null
// if the child ends first or shows none within the time. A message box is
// visible once its texts are in place.
HWND WaitForWindow(const test_support::ChildProcess& child, const wchar_t* className,
                   DWORD timeoutMs = 60000) {
  for (ULONGLONG end = GetTickCount64() + timeoutMs; GetTickCount64() < end && child.Running();
       Sleep(100)) {
    for (HWND window : child.Windows()) {
      wchar_t name[64] = {};
      GetClassNameW(window, name, 64);
      if (std::wstring(name) == className) return window;
    }
  }
  return nullptr;
}

// Whether `text` is `pattern` with every "%p" standing for an address of at
// least eight upper-case hexadecimal digits.
bool MatchesWithAddresses(const std::string& text, const std::string& pattern) {
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern.compare(p, 2, "%p") == 0) {
      std::size_t digits = 0;
      while (t < text.size() && std::isxdigit(static_cast<unsigned char>(text[t])) &&
             !std::islower(static_cast<unsigned char>(text[t]))) {
        ++t;
        ++digits;
      }
      if (digits < 8) return false;
      ++p;
    } else if (t >= text.size() || text[t++] != pattern[p]) {
      return false;
    }
  }
  return t == text.size();
}

BOOL CALLBACK CollectText(HWND child, LPARAM texts) {
  wchar_t text[1024] = {};
  SendMessageW(child, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  if (text[0]) reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text);
  return TRUE;
}

// The box's message: the text of its static that is not its caption.
std::string BoxMessage(HWND box) {
  std::vector<std::wstring> texts;
  EnumChildWindows(box, &CollectText, reinterpret_cast<LPARAM>(&texts));
  for (const std::wstring& text : texts) {
    if (text.rfind(L"Exception ", 0) == 0 || text == L"Out of memory") {
      return tk::win32::FromWide(text);
    }
  }
  return {};
}

// Each fault in a child process: within its time the error box is up, with
// its text, over the window of the faulting thread; closing it ends the
// process with its exit code at once, past detach code and exit handlers.
TEST(ErrorBoxTest, FaultInAHandlerIsReportedOnceAndEndsTheProcess) {
  const std::string inTheProgram =
      "Exception Exception in module " + tk::win32::FromWide(ThisProgram()) + " at %p.\n";
  struct Case {
    const wchar_t* child;
    std::string text;  // "%p" stands for an address
    DWORD exitCode;
    // The box of a stack overflow comes from a thread of its own, and the
    // window takes no input because its own thread waits for that one.
    bool windowDisabled = true;
    // Kept up for longer than a box may take to come up: the process waits
    // for the user however long they take.
    bool keptUp = false;
  };
  const Case cases[] = {
      {L"AccessViolation",
       inTheProgram +
           "Access violation at address %p in module 'oltero_win32_toolkit_tests.exe'. Write of address "
           "00000000",
       1, true, true},
      {L"IntegerDivisionByZero", inTheProgram + "Division by zero", 1},
      {L"StackOverflow", inTheProgram + "Stack overflow", 1, false, true},
      {L"ThrownFault", inTheProgram + "Integer overflow", 1},
      {L"RecoverableFault", inTheProgram + "Division by zero", 0},
      {L"OutOfMemoryInTheReport", "Out of memory", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tk::win32::FromWide(c.child));
    test_support::ChildProcess child = StartChild(c.child);
    HWND box = WaitForWindow(child, L"#32770", 30000);
    ASSERT_NE(box, nullptr) << "the process showed no error box; exit code "
                            << child.WaitForExit(0).value_or(259);
    // Task-modal, with no owner: the window stays but takes no input.
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    HWND main = WaitForWindow(child, L"Oltero.Window");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(!IsWindowEnabled(main), c.windowDisabled);
    std::string shown = BoxMessage(box);
    EXPECT_TRUE(MatchesWithAddresses(shown, c.text)) << shown;
    EXPECT_EQ(WindowText(box), L"Error");
    // A box kept up must not end the process: watched for the time, with
    // the test going on at once should the process end within it.
    if (c.keptUp) {
      EXPECT_FALSE(child.WaitForExit(6000).has_value()) << "the process ended with its box up";
    }
    EXPECT_TRUE(child.Running());
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(child.WaitForExit(10000), std::optional<DWORD>(c.exitCode));
  }
}

// A fault that leaves no way to make a box (the heap's lock held by the
// faulting thread) still ends the process within a few seconds: with the
// box, if it comes up after all, or with exit code 1 without it.
TEST(ErrorBoxTest, AFaultThatLeavesNoWayToShowTheBoxEndsTheProcessAnyway) {
  test_support::ChildProcess child = StartChild(L"StackOverflowHoldingTheHeapLock");
  if (HWND box = WaitForWindow(child, L"#32770", 20000)) {
    EXPECT_TRUE(MatchesWithAddresses(BoxMessage(box), "Exception Exception in module " +
                                                          tk::win32::FromWide(ThisProgram()) +
                                                          " at %p.\nStack overflow"));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  EXPECT_EQ(child.WaitForExit(10000), std::optional<DWORD>(1));
}

// What the box of a fault state says after its first line, or the whole of
// what it says when memory has run out ("%p" stands for an address). A throw
// that nothing catches is the run time's own exception.
std::string BoxMessageOf(const FaultState& state) {
  if (state.held == NoMemory) return "Out of memory";
  switch (state.fault) {
    case AccessViolation:
      return "Access violation at address %p in module 'oltero_win32_toolkit_tests.exe'. Write of "
             "address 00000000";
    case DivisionByZero:
      return "Division by zero";
    case StackOverflow:
      return "Stack overflow";
    case Throw:
      return state.where == SecondThread ? "External exception 20474343" : "Integer overflow";
  }
  return {};
}

// Every fault state ends within seconds of the fault: with the box, which
// stays up until it is answered and then ends the process with exit code 1,
// or with exit code 1 without it; never with a hang or with clean-up code
// run. The log gives each state's outcome and the time it took. Each state
// is a test of its own, so that the states run side by side.
class EveryFaultState : public testing::TestWithParam<FaultState> {};

TEST_P(EveryFaultState, EndsInTheBoxOrExitCode1WithinSeconds) {
  const FaultState& state = GetParam();
  std::string name = tk::win32::FromWide(ModeName(state));
  ULONGLONG start = GetTickCount64();
  test_support::ChildProcess child = StartChild(ModeName(state));
  HWND box = state.outcome == ExitCode1 ? nullptr : WaitForWindow(child, L"#32770", 30000);
  ULONGLONG took = GetTickCount64() - start;
  if (box) {
    std::string shown = BoxMessage(box);
    if (state.held == NoMemory) {
      EXPECT_EQ(shown, BoxMessageOf(state));
    } else {
      EXPECT_EQ(shown.rfind("Exception Exception in module ", 0), 0u) << shown;
      EXPECT_TRUE(MatchesWithAddresses(shown.substr(shown.find('\n') + 1), BoxMessageOf(state)))
          << shown;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  } else {
    EXPECT_NE(state.outcome, Box) << "the process showed no error box";
  }
  std::optional<DWORD> exitCode = child.WaitForExit(30000);
  if (!box) took = GetTickCount64() - start;
  EXPECT_EQ(exitCode, std::optional<DWORD>(1));
  std::string outcome = box        ? "box"
                        : exitCode ? "exit code " + std::to_string(*exitCode)
                                   : "still running";
  std::printf("%-50s %s after %llu ms\n", name.c_str(), outcome.c_str(),
              static_cast<unsigned long long>(took));
}

// A state's test is named by the fault, what is held and where it comes:
// AccessViolation_HeapLocked_WindowThread.
std::string StateTestName(const testing::TestParamInfo<FaultState>& info) {
  const std::wstring mode = ModeName(info.param);
  std::string name = tk::win32::FromWide(mode.substr(mode.find(L'/') + 1));
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(ErrorBoxTest, EveryFaultState, testing::ValuesIn(kFaultStates),
                         StateTestName);

TEST(SessionEndTest, EndOfTheSessionEndsTheProgramWithExitCodeZero) {
  test_support::ChildProcess child = StartChild(L"RunningWindow");
  HWND main = WaitForWindow(child, L"Oltero.Window");
  ASSERT_NE(main, nullptr);
  // Windows tells every top-level window; the application window, which
  // owns the main window, ends the program.
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(GetWindow(main, GW_OWNER), WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 10000,
                      &answer);
  EXPECT_EQ(child.WaitForExit(60000), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace win32_test
