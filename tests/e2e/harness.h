#pragma once

// Drives a real program under wine from another process of the same prefix:
// starts it, finds its windows, sends it real mouse and key input, reads its
// controls back, handles its message boxes and takes screenshots.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/screen_picture.h"

namespace e2e {

// Paths handed over by the wrapper script on the command line.
struct Config {
  std::wstring oltero;      // the program under test
  std::wstring artifacts;   // folder for screenshots
  std::wstring browserLog;  // where the stand-in browser writes its arguments
  std::wstring docsPicture;  // the window's picture in the docs, as a .bmp; none in other settings
};
Config& TheConfig();

// Generous: wine starts a program or a helper in one to three seconds.
constexpr DWORD kTimeoutMs = 30000;

// Polls until done() holds; false after the timeout. Each poll, after
// done(), looks for the fault box of every watched process (see Process)
// and throws ProgramFault when one shows it.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = kTimeoutMs);

// A text in a code page (CP_UTF8, 1251, ...) as the windows show it.
std::wstring Decoded(std::string_view text, UINT codePage);
inline std::wstring FromUtf8(std::string_view text) { return Decoded(text, CP_UTF8); }

std::wstring ClassOf(HWND window);
bool IsClass(HWND window, const wchar_t* className);  // ignoring case
// WM_GETTEXT, which also reads edit boxes of other processes.
std::wstring TextOf(HWND window);
// The text of a list item (CB_GETLBTEXT).
std::wstring ItemOf(HWND comboBox, int index);
// The window's rectangle in the client coordinates of its parent (or in
// screen coordinates for a top-level window).
RECT PlaceOf(HWND window);

// Thrown by a wait of the harness that met the program's fault box instead
// of what it waited for: "the program showed its fault box: " and the box's
// text. Out of the wait it ends the test, which GoogleTest fails with that
// text.
class ProgramFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the waits of the harness watch a process for its fault box.
enum class FaultBoxes {
  kEndWaits,   // a fault box ends every wait with ProgramFault
  kAreWindows  // a fault box is a window like any other
};

// A started process and its top-level windows. While a watched one lives,
// its fault box (an error box, see ErrorReportOf, other than one that
// WaitForErrorBox waits for) ends every wait of the harness, whatever it
// waits for, with ProgramFault, once for each such box; the box is closed
// with OK when the process goes, and the process is given a moment to end.
class Process : public test_support::ChildProcess {
 public:
  Process(const std::wstring& exe, const std::wstring& arguments, FaultBoxes faultBoxes = FaultBoxes::kEndWaits);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The exit code once the process has ended within the timeout.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = kTimeoutMs) const;
  // The first visible top-level window of this process that matches, waited
  // for; null on timeout or when the process ends first.
  HWND WaitForWindow(const std::function<bool(HWND)>& matches, DWORD timeoutMs = kTimeoutMs) const;

  // The program's error box with this message from its own module, waited
  // for: the expected one, no fault box while it is up; null on timeout. Any
  // other error box meanwhile is a fault box.
  HWND WaitForErrorBox(const std::wstring& message);
  // The fault box that a wait met, once it did; null before.
  HWND FaultBox() const { return faultBox_; }

  // Throws ProgramFault when a watched process shows a fault box that no
  // wait has met before.
  static void ThrowOnFaultBox();

 private:
  // The fault box the process shows just now that no wait has met; null
  // when there is none. The error box that WaitForErrorBox waits for becomes
  // the expected box.
  HWND NewFaultBox();

  std::wstring exe_;
  std::optional<std::wstring> expectedMessage_;  // of the error box waited for
  HWND expectedBox_ = nullptr;                   // the expected error box, once it is up
  HWND faultBox_ = nullptr;
};

// Real input, as the user gives it, into the windows of one GUI thread. The
// driver's thread shares that thread's input state while this lives.
class Input {
 public:
  explicit Input(HWND anyWindowOfTheThread);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Brings the window to the foreground and gives it the focus.
  void Activate(HWND window) const;
  // The focused window of the shared input state.
  HWND Focus() const;

  void Click(POINT screen) const;
  void DoubleClick(POINT screen) const;
  void Drag(POINT from, POINT to) const;
  // A click at client coordinates of the window.
  void ClickAt(HWND window, int x, int y) const;
  void ClickCentre(HWND window) const;

  // One key press with the modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU).
  void Key(WORD vk, std::initializer_list<WORD> modifiers = {}) const;
  // The key pressed that many times, with no modifier.
  void Keys(WORD vk, std::size_t times) const;
  // Types the text character by character as Unicode key strokes.
  void Type(const std::wstring& text) const;

 private:
  void MoveTo(POINT screen) const;
  void Buttons(POINT screen, std::initializer_list<DWORD> flags) const;
  DWORD thread_;
};

// The middle of the part of a window's caption bar that hit-tests as `hit`
// (HTCLOSE, HTMINBUTTON, ...), as the window itself answers WM_NCHITTEST;
// nullopt when no pixel of the caption bar does.
std::optional<POINT> CaptionPart(HWND window, LRESULT hit);

// A message box (#32770) as the user sees it.
struct MessageBoxView {
  HWND box = nullptr;
  std::wstring caption;
  std::wstring text;
  HWND icon = nullptr;        // its visible SS_ICON static, if it holds an icon
  HWND okButton = nullptr;    // its IDOK button
  int buttonCount = 0;        // visible buttons
};
MessageBoxView ReadMessageBox(HWND box);

// The caption Windows gives a message box that has none of its own.
std::wstring DefaultMessageBoxCaption();

// What the program's error box says. The program shows it for a fault of
// its own and for the calculator's two division faults, which it reports as
// the processor's are reported: with the caption Windows gives a box that
// has none, the error icon, and the text "Exception Exception in module
// <module's full path> at <offset, 8 upper-case hexadecimal digits>.\n
// <message>", or the message alone (fault_text::kOutOfMemory) when the
// program had no memory to make that text.
struct ErrorReport {
  std::wstring module;  // empty for the message alone
  std::wstring offset;
  std::wstring message;
};
// What the box reports, if it is the program's error box.
std::optional<ErrorReport> ErrorReportOf(const MessageBoxView& view);

// Which of the system's standard icons the static shows on screen:
// IDI_ERROR, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION, or null when it
// shows none of them within the timeout.
LPCWSTR IdentifyIcon(HWND iconStatic);

// The system colours of the prefix, set as the display settings set them
// for as long as this lives: every window is told, and a program started
// meanwhile takes them (wine leaves a program that runs already with the
// colours it started with). The colours set before come back when it goes.
class SystemColours {
 public:
  explicit SystemColours(const std::vector<std::pair<int, COLORREF>>& colours);
  ~SystemColours();
  SystemColours(const SystemColours&) = delete;
  SystemColours& operator=(const SystemColours&) = delete;

 private:
  std::vector<int> indices_;
  std::vector<COLORREF> before_;
};

// Pixels of part of the screen, 0x00RRGGBB.
class Bitmap {
 public:
  static Bitmap Capture(const RECT& screen);
  // The whole window, frame included, once it has been drawn afresh.
  static Bitmap Of(HWND window);
  // A picture from a .bmp file; nullopt when there is none to read.
  static std::optional<Bitmap> Load(const std::wstring& path);
  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }
  COLORREF At(int x, int y) const;  // as COLORREF (0x00BBGGRR)
  bool SaveBmp(const std::wstring& path) const;

 private:
  test_support::ScreenPixels picture_;
};

// A screenshot of a window with the offset of its client area in it.
struct Shot {
  Bitmap bitmap;
  POINT client;
  COLORREF At(int clientX, int clientY) const { return bitmap.At(client.x + clientX, client.y + clientY); }
};
Shot TakeShot(HWND window);

// Waits until the box's text shows on the screen (some dark pixel in its
// text control) and takes the box's screenshot; nullopt if it never does.
std::optional<Bitmap> DrawnMessageBox(const MessageBoxView& view);

// Where a screenshot of that name is kept: <artifacts>\<name>.bmp (the
// wrapper script turns it into a .png).
std::wstring ArtifactPath(const std::wstring& name);

// The lines the stand-in browser has been started with so far.
std::vector<std::string> BrowserLines();

}  // namespace e2e
