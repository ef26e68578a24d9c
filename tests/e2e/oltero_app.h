#pragma once

// oltero.exe started for one test: its main window, its controls found by
// their places in the client area, and the steps a user takes with them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/layout.h"
#include "tests/e2e/harness.h"

namespace e2e {

// Where a control sits: left and top in the main window's client area. A
// control of the layout stands for its place.
struct Place {
  constexpr Place(int left, int top) : left(left), top(top) {}
  constexpr Place(const layout::Control& control) : left(control.box.left), top(control.box.top) {}
  int left;
  int top;
};

// The program's text resource, as the window shows it.
std::wstring ProgramText(const char* name);

// Whether the window is the program's main window: titled "Ольтеро" and
// holding the controls (the window that carries the taskbar button holds none).
bool IsMainWindow(HWND window);
bool IsMessageBox(HWND window);

class Oltero {
 public:
  // Starts oltero.exe with the arguments and waits for its main window,
  // which it brings to the foreground.
  explicit Oltero(const std::wstring& arguments = {});

  Process& process() { return process_; }
  HWND Window() const { return window_; }
  const Input& input() const { return *input_; }

  // Where a place of the layout lies in the client area. The layout is
  // written for a 96-DPI screen and the standard font; on any other the
  // window maps it in proportion to its client area, edge by edge.
  Place OnScreen(Place placed) const;
  bool Scaled() const;

  // The child control whose left-top corner is at the place (or, in a
  // scaled window, within a pixel of where the place maps to); fails the
  // test (and gives null) when there is none.
  HWND At(Place place) const;
  // The visible child controls of the window.
  std::vector<HWND> Controls() const;

  // Clicks the control at the place, in its middle.
  void Click(Place place) const;
  // Replaces the text of the edit box as a user does: a click into it, End,
  // Backspace until it is empty (a text of thousands of characters selected
  // with Shift+Home and deleted), then the new text typed; each step waited
  // for until the box shows it, and one that never shows fails the test.
  void Enter(Place box, const std::wstring& text) const;
  // Picks a base in the list as a user does: a click opens it, Home and Down
  // move to the base, Enter takes it.
  void Pick(Place list, int base) const;
  // The base the list shows, by its selected item.
  std::wstring Shown(Place list) const;

  // The visible message box of the program, waited for; null on timeout.
  HWND WaitForMessageBox() const;
  // The program's error box with the message (a text of base/fault_texts.h),
  // waited for; any other error box fails the test (see Process).
  HWND WaitForErrorBox(const char* message) { return process_.WaitForErrorBox(FromUtf8(message)); }
  // Closes the main window with a click on its close button and gives the
  // exit code, if the program ends within the timeout.
  std::optional<DWORD> Close();

 private:
  Process process_;
  HWND window_ = nullptr;
  std::unique_ptr<Input> input_;
};

// Every test of the window starts the program afresh; at the end a program
// that is still running is closed with its close button and must end with
// exit code 0, unless the test met its fault box.
class OlteroTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Oltero& app() { return *app_; }
  HWND At(Place place) const { return app_->At(place); }

  std::optional<Oltero> app_;
};

// Fails the current test unless the message box draws its text on the
// screen and shows the icon (IDI_ERROR, IDI_INFORMATION, ...; null for
// none) and one button. Its screenshot is kept as the artifact of that
// name, if one is given.
void ExpectBoxShows(const MessageBoxView& view, LPCWSTR icon, const wchar_t* screenshot = nullptr);

// Fails the current test unless the text of the control becomes the wanted
// one within the timeout.
void ExpectTextBecomes(HWND control, const std::wstring& wanted, const std::string& what);

// A way a user closes the main window: `close` takes it and says whether it
// could (false when the window lacks what it needs); `onCaption` when it
// goes through the caption bar, which wine leaves to a window manager and
// draws only on a virtual desktop.
struct CloseWay {
  const char* way;
  bool onCaption;
  bool (*close)(Oltero&);
};
extern const CloseWay kCloseWays[4];

// How a process ended, for the log: its exit code, or that it still runs.
std::string Outcome(const std::optional<DWORD>& exitCode);

}  // namespace e2e
