#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "app/layout.h"
#include "app/scheme.h"
#include "tests/toolkit/win32/message_sequence.h"
#include "tests/toolkit/win32/program_window.h"

namespace win32_test {
namespace {

// Each control of the layout by the name the tables give it.
struct ControlRole {
  const layout::Control* control;
  const char* role;
};

constexpr ControlRole kControlRoles[] = {
    {&layout::kNumberLabel, "number label"},
    {&layout::kNumberBox, "number box"},
    {&layout::kSourceLabel, "source base label"},
    {&layout::kSourceBaseList, "source base list"},
    {&layout::kTargetLabel, "target base label"},
    {&layout::kTargetBaseList, "target base list"},
    {&layout::kResultButton, "Результат button"},
    {&layout::kConvertedBox, "converted box"},
    {&layout::kOperand1Box, "operand 1 box"},
    {&layout::kOperand1BaseList, "operand 1 base list"},
    {&layout::kAddButton, "+ button"},
    {&layout::kSubtractButton, "- button"},
    {&layout::kDivideButton, "/ button"},
    {&layout::kMultiplyButton, "* button"},
    {&layout::kOperand2Box, "operand 2 box"},
    {&layout::kOperand2BaseList, "operand 2 base list"},
    {&layout::kResultRule, "result rule"},
    {&layout::kCalcResultBox, "result box"},
    {&layout::kResultBaseList, "result base list"},
    {&layout::kCopyToOperand1Button, "> operand 1 button"},
    {&layout::kCopyToOperand2Button, "> operand 2 button"},
    {&layout::kAboutButton, "О... button"},
    {&layout::kSiteButton, "На сайт button"},
    {&layout::kAdvertButton, "Посмотреть рекламу button"},
    {&layout::kVerticalSeparator, "vertical separator"},
    {&layout::kHorizontalSeparator, "horizontal separator"},
};

// The window class a control of the kind is made of.
const char* ClassOf(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::Label:
      return "Static";
    case layout::Kind::Edit:
      return "Edit";
    case layout::Kind::List:
      return "ComboBox";
    case layout::Kind::Button:
      return "Button";
    case layout::Kind::Separator:
      return "Oltero.Panel";
    case layout::Kind::MainWindow:
      break;
  }
  return "Oltero.Window";
}

// The program's windows by their roles: the application window, the main
// window and each control of the layout by its kind and place; any other
// window of the main window by its class and place, so that it shows.
std::string RoleOf(const MadeWindow& made) {
  if (made.className == "Oltero.Application") return "application window";
  if (made.className == "Oltero.Window") return "main window";
  if (made.parentRole != "main window") return "";
  for (const ControlRole& known : kControlRoles) {
    const layout::Box& box = known.control->box;
    if (_stricmp(made.className.c_str(), ClassOf(known.control->kind)) == 0 &&
        made.place.x == box.left && made.place.y == box.top) {
      return known.role;
    }
  }
  return made.className + " at " + std::to_string(made.place.x) + "," +
         std::to_string(made.place.y);
}

constexpr char kApplication[] = "application window";
constexpr char kMain[] = "main window";

// The flags of the moves asked for.
constexpr char kMove[] = "SWP_NOSIZE|SWP_NOZORDER|SWP_NOACTIVATE";
constexpr char kResize[] = "SWP_NOMOVE|SWP_NOZORDER|SWP_NOACTIVATE";
constexpr char kMoveAndResize[] = "SWP_NOZORDER|SWP_NOACTIVATE";
constexpr char kFrameChanged[] =
    "SWP_NOSIZE|SWP_NOMOVE|SWP_NOZORDER|SWP_NOACTIVATE|SWP_FRAMECHANGED";
constexpr char kShow[] = "SWP_NOSIZE|SWP_NOMOVE|SWP_SHOWWINDOW";
constexpr char kShowWithoutActivating[] = "SWP_NOSIZE|SWP_NOMOVE|SWP_NOACTIVATE|SWP_SHOWWINDOW";

Expected Moved(const char* window, const char* flags) {
  return Must(window, "WM_WINDOWPOSCHANGING", flags);
}

// A control made as the main window comes on the screen, in its place and
// size and with its text and style, where it stands among the others: it is
// visible as it is made, and its font is set without a repaint.
Sequence ControlMade(const char* control) {
  return {Must(control, "made"), Must(control, "WM_SHOWWINDOW", "shown"),
          Must(control, "WM_SETFONT")};
}

// A base list made so (a combo box made visible is sent no WM_SHOWWINDOW),
// then given the items it holds: the bases 2 to 36, the first selected.
Sequence BaseListMade(const char* list) {
  Sequence entries{Must(list, "made"), Must(list, "WM_SETFONT")};
  for (int base = 2; base <= 36; ++base) {
    entries.push_back(Must(list, "CB_INSERTSTRING", '"' + std::to_string(base) + '"'));
  }
  entries.push_back(Must(list, "CB_SETCURSEL", "0"));
  return entries;
}

// The notifications of a text set in an edit box, and the box's element
// reading it. EN_UPDATE tells that the box is about to be drawn: wine sends
// it with every change, Windows may not.
Sequence TextChanged(const char* box) {
  const std::string from = std::string(" from ") + box;
  return {May(kMain, "WM_COMMAND", "EN_UPDATE" + from),
          Must(kMain, "WM_COMMAND", "EN_CHANGE" + from), Must(box, "WM_GETTEXTLENGTH"),
          Must(box, "WM_GETTEXT")};
}

// The scheme built: the application window and the main window, which
// takes its border, caption, icon, place, font and size, one request each.
// Every control holds what the scheme sets on it until its window is made.
const Table kBuilding{
    Must(kApplication, "made"),
    Must(kMain, "made"),
    Must(kMain, "WM_STYLECHANGING", "GWL_STYLE"),
    Must(kMain, "WM_STYLECHANGING", "GWL_EXSTYLE"),
    Moved(kMain, kFrameChanged),
    Must(kMain, "WM_SETTEXT", "\"Ольтеро\""),
    Must(kApplication, "WM_SETTEXT", "\"Ольтеро\""),
    Must(kMain, "WM_SETICON", "ICON_SMALL"),
    Must(kMain, "WM_SETICON", "ICON_BIG"),
    Moved(kMain, kMove),
    Must(kMain, "WM_SETFONT"),
    Moved(kMain, kResize),
};

// The scheme started: the application window shown without taking the
// activation, and the maximise box gone from the main window.
const Table kStarting{
    Must(kApplication, "ShowWindow", "SW_SHOWNA"),
    Must(kApplication, "WM_SHOWWINDOW", "shown"),
    Moved(kApplication, kShowWithoutActivating),
    Must(kMain, "WM_STYLECHANGING", "GWL_STYLE"),
    Moved(kMain, kFrameChanged),
};

// The message loop started: the main window shown once, and every control
// made as it comes, from the top of the order down, so that each lands in
// its place and none is moved (the three converter labels each just above
// the control it names, the rule, beneath them all, last); then the
// application window takes the main window's place and width, and the
// taskbar button its icon.
const Table kShowing{
    Must(kMain, "ShowWindow", "SW_SHOWNORMAL"),
    Must(kMain, "WM_SHOWWINDOW", "shown"),
    Moved(kMain, kShow),
    ControlMade("number label"),
    ControlMade("number box"),
    ControlMade("source base label"),
    BaseListMade("source base list"),
    ControlMade("target base label"),
    BaseListMade("target base list"),
    ControlMade("converted box"),
    ControlMade("vertical separator"),
    ControlMade("horizontal separator"),
    ControlMade("operand 1 box"),
    ControlMade("operand 2 box"),
    ControlMade("result box"),
    BaseListMade("operand 1 base list"),
    BaseListMade("operand 2 base list"),
    BaseListMade("result base list"),
    ControlMade("> operand 2 button"),
    ControlMade("> operand 1 button"),
    ControlMade("* button"),
    ControlMade("/ button"),
    ControlMade("- button"),
    ControlMade("+ button"),
    ControlMade("Посмотреть рекламу button"),
    ControlMade("На сайт button"),
    ControlMade("О... button"),
    ControlMade("Результат button"),
    ControlMade("result rule"),
    Moved(kApplication, kMoveAndResize),
    Must(kApplication, "WM_SETICON", "ICON_SMALL"),
    Must(kApplication, "WM_SETICON", "ICON_BIG"),
};

// "ff" typed into the number box.
const Table kTyping{
    Must("number box", "WM_CHAR", "f"),
    TextChanged("number box"),
    Must("number box", "WM_CHAR", "f"),
    TextChanged("number box"),
};

// "Результат" pressed: the number and both bases read once each, and the
// result shown.
const Table kPressing{
    Must("Результат button", "BM_CLICK"),
    Must(kMain, "WM_COMMAND", "BN_CLICKED from Результат button"),
    Must("number box", "WM_GETTEXTLENGTH"),
    Must("number box", "WM_GETTEXT"),
    Must("source base list", "CB_GETCURSEL"),
    Must("source base list", "CB_GETLBTEXTLEN", "14"),
    Must("source base list", "CB_GETLBTEXT", "14"),
    Must("target base list", "CB_GETCURSEL"),
    Must("target base list", "CB_GETLBTEXTLEN", "0"),
    Must("target base list", "CB_GETLBTEXT", "0"),
    Must("converted box", "WM_SETTEXT", "\"11111111\""),
    TextChanged("converted box"),
};

// The real scheme over the Win32 toolkit, started as the program starts it,
// then a number typed and converted: each step asks the window system for
// what its table lists, in that order, and for nothing more. A change that
// adds a request (a move, a repaint, a show that changes nothing) fails
// here, with the place where the recording parts from the table.
TEST(StartUpSequence, StartUpAndOnePressAskTheWindowSystemForWhatTheTablesListAndNothingMore) {
  MessageRecorder recorder(&RoleOf);
  tk::win32::Win32Toolkit toolkit;
  std::optional<TClassMainForm_D862FC> scheme;
  const auto step = [&](const char* name, const Sequence& table, const std::function<void()>& run) {
    const testing::AssertionResult followed = FollowsTable(recorder.Record(run), table);
    if (!followed) ADD_FAILURE() << "While " << name << ", " << followed.message();
  };

  step("the scheme is built", kBuilding, [&] { scheme.emplace(toolkit, toolkit.System()); });
  step("the scheme starts", kStarting, [&] { scheme->Start(); });
  step("the message loop starts", kShowing, [&] {
    toolkit.PostQuit();
    toolkit.RunMessageLoop();
  });
  // What the start leaves queued (painting, the X server's events) is
  // handled before the user comes.
  PumpMessages();

  const HWND number = recorder.WindowOf("number box");
  const HWND sourceBases = recorder.WindowOf("source base list");
  const HWND press = recorder.WindowOf("Результат button");
  ASSERT_TRUE(number && sourceBases && press);
  // From base 16 (the 15th item) to base 2, as the lists start.
  SendMessageW(sourceBases, CB_SETCURSEL, 14, 0);
  step("\"ff\" is typed", kTyping, [&] {
    for (wchar_t typed : {L'f', L'f'}) SendMessageW(number, WM_CHAR, typed, 0);
  });
  PumpMessages();
  step("\"Результат\" is pressed", kPressing, [&] { SendMessageW(press, BM_CLICK, 0, 0); });
  EXPECT_EQ(WindowText(recorder.WindowOf("converted box")), L"11111111");
}

}  // namespace
}  // namespace win32_test
