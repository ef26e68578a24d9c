#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/exception.h"
#include "elements/toolkit/win32/fault_handler.h"
#include "elements/toolkit/win32/wide_text.h"
#include "tests/win32/program_window.h"

namespace win32_test {
namespace {

// --- What the child processes do: each is one disabled test of this program.

void CodeInTheProgram() {}
const void* const kCodeInTheProgram = reinterpret_cast<const void*>(&CodeInTheProgram);

// A button whose press faults, on a shown window of the program's kind,
// with the error unit's hooks installed as the program installs them.
void PressFaultingButton(std::function<void()> fault) {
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
}

volatile bool keepRecursing = true;

__attribute__((noinline)) int Recurse(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return keepRecursing ? Recurse(depth + 1) + frame[0] : 0;
}

TEST(DISABLED_ChildProcess, AccessViolation) {
  PressFaultingButton([] { *static_cast<volatile int*>(nullptr) = 1; });
}
TEST(DISABLED_ChildProcess, IntegerDivisionByZero) {
  PressFaultingButton([] {
    volatile int dividend = 12;
    volatile int zero = 0;
    volatile int quotient = dividend / zero;
    (void)quotient;
  });
}
TEST(DISABLED_ChildProcess, StackOverflow) {
  PressFaultingButton([] { Recurse(0); });
}
TEST(DISABLED_ChildProcess, ThrownFault) {
  PressFaultingButton([] { throw Exception("Integer overflow", kCodeInTheProgram); });
}
TEST(DISABLED_ChildProcess, RecoverableFault) {
  PressFaultingButton([] { throw Exception("Division by zero", kCodeInTheProgram, true); });
}
// The program's window running its message loop until something ends it.
TEST(DISABLED_ChildProcess, RunningWindow) {
  tk::win32::Win32Toolkit toolkit;
  std::unique_ptr<tk::MainWindow> window = toolkit.CreateMainWindow();
  window->SetSize(420, 170);
  toolkit.ShowApplication();
  toolkit.RunMessageLoop();
}

// --- The tests that watch them.

class Child {
 public:
  explicit Child(const char* test) {
    std::wstring program = ThisProgram();
    std::wstring commandLine = L"\"" + program +
                               L"\" --gtest_also_run_disabled_tests "
                               L"--gtest_filter=DISABLED_ChildProcess." +
                               tk::win32::ToWide(test);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process_);
  }
  ~Child() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool Started() const { return started_; }

  // The visible top-level window of the class that the child shows, or null
  // if the child ends first or shows none within a minute.
  HWND WaitForWindow(const wchar_t* className) const {
    Search search{process_.dwProcessId, className};
    for (int look = 0; look < 600 && !search.found &&
                       WaitForSingleObject(process_.hProcess, 100) == WAIT_TIMEOUT;
         ++look) {
      EnumWindows(&Search::Visit, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
  }

  // The exit code, once the child ends; -1 if it has not ended in a minute.
  long ExitCode() const {
    if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found = nullptr;

    static BOOL CALLBACK Visit(HWND window, LPARAM searchPointer) {
      auto& search = *reinterpret_cast<Search*>(searchPointer);
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      wchar_t className[64] = {};
      GetClassNameW(window, className, 64);
      // A message box is visible once its texts are in place.
      if (process != search.process || std::wstring(className) != search.className ||
          !IsWindowVisible(window)) {
        return TRUE;
      }
      search.found = window;
      return FALSE;
    }
  };

  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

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

TEST(ErrorBoxTest, FaultInAHandlerIsReportedOnceAndEndsTheProcess) {
  struct Case {
    const char* child;
    std::string message;  // "%p" stands for an address
    long exitCode;
    // The box of a stack overflow comes from a thread of its own, and the
    // window takes no input because its own thread waits for that one.
    bool windowDisabled = true;
  };
  const Case cases[] = {
      {"AccessViolation",
       "Access violation at address %p in module 'oltero_win32_tests.exe'. Write of address "
       "00000000",
       1},
      {"IntegerDivisionByZero", "Division by zero", 1},
      {"StackOverflow", "Stack overflow", 1, false},
      {"ThrownFault", "Integer overflow", 1},
      {"RecoverableFault", "Division by zero", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    Child child(c.child);
    ASSERT_TRUE(child.Started());
    HWND box = child.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr) << "the process showed no error box";
    // Task-modal, with no owner: the window stays but takes no input.
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    HWND main = child.WaitForWindow(L"Oltero.Window");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(!IsWindowEnabled(main), c.windowDisabled);
    std::vector<std::wstring> texts;
    EnumChildWindows(box, &CollectText, reinterpret_cast<LPARAM>(&texts));
    std::string shown;
    for (const std::wstring& text : texts) {
      if (text.rfind(L"Exception ", 0) == 0) shown = tk::win32::FromWide(text);
    }
    EXPECT_TRUE(MatchesWithAddresses(shown, "Exception Exception in module " +
                                                tk::win32::FromWide(ThisProgram()) + " at %p.\n" +
                                                c.message))
        << shown;
    EXPECT_EQ(WindowText(box), L"Error");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(child.ExitCode(), c.exitCode);
  }
}

TEST(SessionEndTest, EndOfTheSessionEndsTheProgramWithExitCodeZero) {
  Child child("RunningWindow");
  ASSERT_TRUE(child.Started());
  HWND main = child.WaitForWindow(L"Oltero.Window");
  ASSERT_NE(main, nullptr);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 10000, &answer);
  EXPECT_EQ(child.ExitCode(), 0);
}

}  // namespace
}  // namespace win32_test
