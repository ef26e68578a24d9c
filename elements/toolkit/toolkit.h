#pragma once

// The narrow interface between the element kinds and the window system. The
// Win32 backend is the product's; the in-memory backend serves the tests.
// Every text that crosses it is single-byte Windows-1251, the bytes a datum
// carries.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/exception.h"

namespace tk {

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A colour as the scheme writes it: a negative value names a system colour by
// the index in its low byte, any other value is an RGB colour (0 is black).
using Colour = std::int32_t;
inline constexpr Colour SystemColour(int index) {
  return static_cast<Colour>(0xFF000000u | static_cast<std::uint32_t>(index));
}
inline constexpr int kColorWindow = 5;
inline constexpr int kColorBtnFace = 15;
inline constexpr int kColorBtnShadow = 16;
inline constexpr int kColorBtnHighlight = 20;

// Font description: name, size in points, style bits (bold, italic,
// underline, strike-out), colour and character set. The control asks for a
// character cell of size + 6 pixels.
struct TFontRec {
  std::string name;
  std::uint8_t size = 0;
  std::uint8_t style = 0;
  Colour colour = 0;
  std::uint8_t charset = 0;
};
inline constexpr std::uint8_t kDefaultCharset = 1;
inline constexpr std::uint8_t kRussianCharset = 204;

enum class ControlKind { MainWindow, Label, Edit, ComboBox, Button, Panel };

enum class Pointer { Arrow, IBeam };

// Options fixed when the platform control is made.
struct CreateOptions {
  // Edit box.
  bool readOnly = false;
  bool password = false;
  int letterCase = 0;  // 0 unchanged, 1 upper, 2 lower
  // List.
  bool editable = false;
  bool sorted = false;
};

// Bevel settings of a panel: bevel codes are 0 none, 1 lowered, any other
// raised; borderStyle 0 is no window border and no sunken edge.
struct PanelLook {
  int bevelOuter = 0;
  int bevelInner = 0;
  int bevelWidth = 0;
  int borderWidth = 0;
  int borderStyle = 0;
};

// Message box flags and answers, with the Windows values.
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbOkCancel = 0x1;
inline constexpr unsigned kMbAbortRetryIgnore = 0x2;
inline constexpr unsigned kMbYesNoCancel = 0x3;
inline constexpr unsigned kMbYesNo = 0x4;
inline constexpr unsigned kMbRetryCancel = 0x5;
inline constexpr unsigned kMbIconError = 0x10;
inline constexpr unsigned kMbIconQuestion = 0x20;
inline constexpr unsigned kMbIconWarning = 0x30;
inline constexpr unsigned kMbIconInformation = 0x40;
inline constexpr unsigned kMbDefButton2 = 0x100;
inline constexpr unsigned kMbDefButton3 = 0x200;
inline constexpr unsigned kMbTaskModal = 0x2000;
inline constexpr int kIdOk = 1;
inline constexpr int kIdNo = 7;

inline constexpr int kSwShowNormal = 1;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Where a code address lies: the full path of its module and the offset from
// the module's start.
struct CodePlace {
  std::string modulePath;
  std::uintptr_t offset = 0;
};

// One platform control: the main window, a label, an edit box, a list, a
// button or a panel. Operations that do not apply to a kind are ignored.
class Control {
 public:
  virtual ~Control() = default;

  virtual ControlKind Kind() const = 0;
  virtual std::intptr_t Handle() const = 0;
  // Number given by the main window's counter when the control was made;
  // Tab visits the controls in this order.
  virtual int CreationNumber() const = 0;

  virtual void SetPosition(int left, int top) = 0;
  virtual void SetSize(int width, int height) = 0;
  virtual Rect Bounds() const = 0;
  virtual void SetColour(Colour colour) = 0;
  virtual void SetEdge3D(bool on) = 0;
  virtual void SetTransparent(bool on) = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual void SetVisible(bool on) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetPointer(Pointer pointer) = 0;
  virtual void SetFont(const TFontRec& font) = 0;
  virtual void SetHint(const std::string& hint) = 0;

  // Caption of a window, label or button; text of an edit box.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  // Extent of a text in the control's current font.
  virtual Size MeasureText(const std::string& text) const = 0;

  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;

  // Edit box: raised after every change of its text, typed or set.
  virtual void SetOnChange(std::function<void()> handler) = 0;
  virtual void SetTextLimit(int limit) = 0;

  // Button: raised once per press, by the mouse or the Space key.
  virtual void SetOnClick(std::function<void()> handler) = 0;

  // List.
  virtual void SetDropDownWidth(int width) = 0;
  virtual void ClearItems() = 0;
  virtual void AddItem(const std::string& item) = 0;
  virtual int ItemCount() const = 0;
  virtual std::string Item(int index) const = 0;
  virtual int Selected() const = 0;  // -1 when nothing is selected
  virtual void Select(int index) = 0;

  // Panel.
  virtual void SetPanelLook(const PanelLook& look) = 0;

  // Main window.
  virtual void SetIcon(const std::string& resourceName) = 0;
  virtual void SetBorderStyle(int style) = 0;
  virtual void SetOpacity(int alpha) = 0;
  // Called on every request to close the window; returning true accepts it,
  // and the window then ends the message loop instead of being destroyed.
  virtual void SetOnClose(std::function<bool()> handler) = 0;
  // Switches Tab and Shift+Tab navigation on for the window's controls.
  virtual void EnableTabNavigation() = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // The main window, hidden; the first one also makes the application
  // window that carries the taskbar button.
  virtual std::unique_ptr<Control> CreateMainWindow() = 0;
  // A child control of the main window, made at once.
  virtual std::unique_ptr<Control> CreateControl(ControlKind kind, Control& parent,
                                                 const CreateOptions& options) = 0;
  // Makes the application visible.
  virtual void ShowApplication() = 0;
  // Shows the windows and handles messages until the loop is told to end.
  virtual void RunMessageLoop() = 0;
  // Ends the loop after the messages queued so far.
  virtual void PostQuit() = 0;

  // Takes the maximise box away from the window with this handle.
  virtual void RemoveMaximizeBox(std::intptr_t handle) = 0;

  // A modal message box; a null caption shows the system's default caption.
  virtual int ShowMessageBox(const Control* owner, const std::string& text,
                             const std::string* caption, unsigned flags) = 0;
  // The shell's "open" of a file or address.
  virtual void ShellOpen(const std::string& file, int showCommand) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual TimeOfDay UtcTimeOfDay() = 0;
  // A text resource of type 100 without its terminating zero.
  virtual std::optional<std::string> TextResource(const std::string& name) = 0;
  virtual CodePlace LocateCode(const void* address) = 0;
  // Ends the process at once with the exit code.
  [[noreturn]] virtual void Terminate(int exitCode) = 0;
};

}  // namespace tk
