#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "elements/exception.h"
#include "elements/toolkit/win32/fault_handler.h"
#include "elements/toolkit/win32/wide_text.h"
#include "tests/win32/child_modes.h"
#include "tests/win32/program_window.h"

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
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

// A button whose press faults, on a shown window of the program's kind,
// with the error unit's hooks installed as the program installs them. A
// fatal fault must end the process before its detach code and exit handlers.
int PressFaultingButton(std::function<void()> fault, bool fatal = true) {
  if (fatal) WatchDetach();
  tk::win32::Win32Toolkit toolkit;
  tk::win32::InstallFaultHandlers(toolkit);
  std::unique_ptr<tk::MainWindow> window = toolkit.CreateMainWindow();
  std::unique_ptr<tk::Button> button = toolkit.CreateButton(*window);
  button->SetSize(60, 20);
  button->SetOnClick(std::move(fault));
  toolkit.PostQuit();
  toolkit.RunMessageLoop();
  SendMessageW(reinterpret_cast<HWND>(static_cast<std::intptr_t>(button->Handle())), BM_CLICK, 0,
               0);
  return 0;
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

}  // namespace

int RunChildMode(std::wstring_view mode) {
  for (const ChildMode& child : kChildModes) {
    if (mode == child.name) return child.run();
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
           "Access violation at address %p in module 'oltero_win32_tests.exe'. Write of address "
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
    if (c.keptUp) EXPECT_FALSE(child.WaitForExit(6000).has_value()) << "the process ended with its box up";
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

TEST(SessionEndTest, EndOfTheSessionEndsTheProgramWithExitCodeZero) {
  test_support::ChildProcess child = StartChild(L"RunningWindow");
  HWND main = WaitForWindow(child, L"Oltero.Window");
  ASSERT_NE(main, nullptr);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 10000, &answer);
  EXPECT_EQ(child.WaitForExit(60000), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace win32_test
