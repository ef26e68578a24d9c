#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/layout.h"
#include "app/scheme.h"
#include "app/web_addresses.h"
#include "tests/toolkit/win32/program_window.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/win32_services.h"

namespace win32_test {
namespace {

// The product's services, but the shell's "open" only recorded: the soak
// presses the site and advertising buttons hundreds of times.
class ShellRecordingServices final : public tk::Services {
 public:
  void ShellOpen(const std::string& file, tk::ShowCommand) override { opened.push_back(file); }
  bool FileExists(const std::string& path) override { return real.FileExists(path); }
  tk::TimeOfDay UtcTimeOfDay() override { return real.UtcTimeOfDay(); }
  std::optional<std::string> TextResource(const std::string& name) override {
    return real.TextResource(name);
  }
  tk::CodePlace LocateCode(const void* address) override { return real.LocateCode(address); }
  [[noreturn]] void Terminate(int exitCode) override { real.Terminate(exitCode); }

  tk::win32::Win32Services real;
  std::vector<std::string> opened;
};

// Closes every message box of a thread as soon as it is up, with OK, and
// counts the error boxes among them, until it goes.
class BoxCloser {
 public:
  explicit BoxCloser(DWORD thread)
      : thread_(thread), closer_(CreateThread(nullptr, 0, &BoxCloser::Start, this, 0, nullptr)) {}
  ~BoxCloser() {
    stop_ = true;
    WaitForSingleObject(closer_.Get(), INFINITE);
  }
  int ErrorBoxes() const { return errorBoxes_; }
  int Boxes() const { return boxes_; }

 private:
  // The closer's own thread, a Windows thread: the program's C++ run time
  // has no threads of its own.
  static DWORD WINAPI Start(void* self) {
    auto& closer = *static_cast<BoxCloser*>(self);
    while (!closer.stop_) {
      EnumThreadWindows(closer.thread_, &CloseBox, reinterpret_cast<LPARAM>(self));
      Sleep(1);
    }
    return 0;
  }
  static BOOL CALLBACK CloseBox(HWND window, LPARAM self) {
    auto& closer = *reinterpret_cast<BoxCloser*>(self);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) ||
        GetPropW(window, L"OlteroSoakClosed")) {
      return TRUE;
    }
    SetPropW(window, L"OlteroSoakClosed", reinterpret_cast<HANDLE>(1));
    wchar_t text[512] = {};
    SendMessageTimeoutW(GetDlgItem(window, 0xFFFF), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text),
                        SMTO_NORMAL, 5000, nullptr);
    ++closer.boxes_;
    if (std::wstring(text).find(L"\nDivision by zero") != std::wstring::npos) ++closer.errorBoxes_;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
  }

  DWORD thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> errorBoxes_{0};
  std::atomic<int> boxes_{0};
  tk::win32::KernelObject closer_;
};

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, &CountWindow, count);
  return TRUE;
}

// The windows of this thread: the top-level ones and all their children.
int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND ControlAt(HWND main, const layout::Control& control) {
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect = WindowRect(child);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
    if (rect.left == control.box.left && rect.top == control.box.top) return child;
  }
  return nullptr;
}

void SetText(HWND box, const std::wstring& text) {
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// 10,000 presses spread over every button, in 200 rounds of 50, with one
// division by zero and one About box in each: the program's windows and GDI
// objects are as many after the last round of a part as after its first. A
// message box takes wine some 70 ms to come and go, so the About button is
// pressed once a round and the other buttons share the rest. The rounds are
// cut into OLTERO_SOAK_PARTS parts of consecutive rounds, each a test of its
// own that runs in a process of its own, side by side with the others.
constexpr int kRounds = 200;
constexpr int kPressesPerRound = 50;
constexpr int kParts = OLTERO_SOAK_PARTS;
static_assert(kRounds % kParts == 0, "every part has as many rounds");
constexpr int kRoundsPerPart = kRounds / kParts;

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, TenThousandPressesAndTwoHundredErrorBoxesLeaveNoWindowsOrGdiObjectsBehind) {
  const int firstRound = GetParam() * kRoundsPerPart;
  ShellRecordingServices services;
  tk::win32::Win32Toolkit toolkit(services);
  TClassMainForm_D862FC scheme(toolkit, services);
  scheme.Start();
  toolkit.PostQuit();
  toolkit.RunMessageLoop();
  const HWND main = HwndOf(scheme.MainForm().Control());

  const layout::Control* const kButtons[] = {
      &layout::kResultButton,   &layout::kAddButton,      &layout::kSubtractButton,
      &layout::kDivideButton,   &layout::kMultiplyButton, &layout::kCopyToOperand1Button,
      &layout::kCopyToOperand2Button, &layout::kSiteButton, &layout::kAdvertButton};
  std::vector<HWND> buttons;
  for (const layout::Control* button : kButtons) {
    buttons.push_back(ControlAt(main, *button));
    ASSERT_NE(buttons.back(), nullptr) << button->caption;
  }
  const HWND about = ControlAt(main, layout::kAboutButton);
  ASSERT_NE(about, nullptr);
  const HWND number = ControlAt(main, layout::kNumberBox);
  const HWND operand1 = ControlAt(main, layout::kOperand1Box);
  const HWND operand2 = ControlAt(main, layout::kOperand2Box);
  const HWND divide = ControlAt(main, layout::kDivideButton);

  int windowsAfterFirst = 0;
  int gdiAfterFirst = 0;
  BoxCloser closer(GetCurrentThreadId());
  for (int round = firstRound; round < firstRound + kRoundsPerPart; ++round) {
    bool dividedByZero = false;
    for (int press = 0; press < kPressesPerRound; ++press) {
      const HWND button = press == 0 ? about : buttons[(round + press) % buttons.size()];
      SetText(number, std::to_wstring(round * kPressesPerRound + press));
      SetText(operand1, L"Zz" + std::to_wstring(press));
      if (button == divide) {
        SetText(operand2, dividedByZero ? L"7" : L"");
        dividedByZero = true;
      }
      SendMessageW(button, BM_CLICK, 0, 0);
    }
    if (!dividedByZero) {
      SetText(operand2, L"");
      SendMessageW(divide, BM_CLICK, 0, 0);
    }
    PumpMessages();
    if (round == firstRound) {
      windowsAfterFirst = ThreadWindows();
      gdiAfterFirst = GdiObjects();
      ASSERT_GT(gdiAfterFirst, 0) << "no GDI object found by its handle value";
    }
  }
  EXPECT_EQ(closer.ErrorBoxes(), kRoundsPerPart);
  EXPECT_EQ(closer.Boxes(), 2 * kRoundsPerPart) << "an error box and an About box each round";
  EXPECT_EQ(ThreadWindows(), windowsAfterFirst);
  EXPECT_EQ(GdiObjects(), gdiAfterFirst);
  // The shell is asked for the site or an advertising page from 0 to 99.
  const std::string site(kSiteAddress);
  const std::string advert = site + "adv/adv-";
  for (const std::string& file : services.opened) {
    if (file == site) continue;
    ASSERT_EQ(file.rfind(advert, 0), 0u) << file;
    ASSERT_GT(file.size(), advert.size() + 5) << file;
    ASSERT_EQ(file.substr(file.size() - 5), ".html") << file;
    const std::string page = file.substr(advert.size(), file.size() - advert.size() - 5);
    EXPECT_TRUE(page == "0" || (page.size() <= 2 && page[0] != '0' &&
                                page.find_first_not_of("0123456789") == std::string::npos))
        << file;
  }
  // Still working: the last number converted.
  SetText(number, L"ff");
  SendMessageW(ControlAt(main, layout::kSourceBaseList), CB_SETCURSEL, 14, 0);
  SendMessageW(ControlAt(main, layout::kTargetBaseList), CB_SETCURSEL, 8, 0);
  SendMessageW(ControlAt(main, layout::kResultButton), BM_CLICK, 0, 0);
  EXPECT_EQ(WindowText(ControlAt(main, layout::kConvertedBox)), L"255");
}

INSTANTIATE_TEST_SUITE_P(Parts, Soak, testing::Range(0, kParts));

}  // namespace
}  // namespace win32_test
