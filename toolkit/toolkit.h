#pragma once

// The narrow interface between the element kinds and the window system:
// windows, the message loop and message boxes (what else the program asks of
// the system is in services.h). The Win32 backend is the product's; the
// in-memory backend serves the tests.
// Every text that crosses it is single-byte Windows-1251, the bytes a datum
// carries.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  bool operator==(const Rect&) const = default;
};

// The system's colours that the program's windows take: the backgrounds of
// windows and of 3D faces. They follow the colour scheme.
enum class SystemColour : std::uint8_t { Window, ButtonFace };

// A colour: one of the system's, or else an RGB value (0x00BBGGRR; 0 is
// black).
struct Colour {
  std::optional<SystemColour> system;
  std::uint32_t rgb = 0;

  static constexpr Colour Of(SystemColour colour) { return {colour, 0}; }
  static constexpr Colour Rgb(std::uint32_t rgb) { return {std::nullopt, rgb}; }
  bool operator==(const Colour&) const = default;
};

// The style bits of a font description.
inline constexpr std::uint8_t kFontBold = 1;
inline constexpr std::uint8_t kFontItalic = 2;
inline constexpr std::uint8_t kFontUnderline = 4;
inline constexpr std::uint8_t kFontStrikeOut = 8;

// The character set a font is asked for with: the system's default one, or
// the Cyrillic one.
enum class Charset : std::uint8_t { Default, Cyrillic };

// Font description: name, size in points, style bits, colour and character
// set. The control asks for a character cell of size + 6 pixels.
struct TFontRec {
  std::string name;
  std::uint8_t size = 0;
  std::uint8_t style = 0;
  Colour colour;
  Charset charset = Charset::Default;

  bool operator==(const TFontRec&) const = default;
};

enum class Pointer { Arrow, IBeam };

enum class LetterCase { Unchanged, Upper, Lower };

// Options an edit box is made with.
struct EditOptions {
  bool readOnly = false;
  bool password = false;
  LetterCase letterCase = LetterCase::Unchanged;
};

// Options a list is made with: a drop-down list, or with `editable` a
// drop-down box that can be typed into.
struct ListOptions {
  bool editable = false;
  bool sorted = false;
};

enum class Bevel { None, Lowered, Raised };

// How a panel paints itself: an outer bevel, a border in the panel's colour
// and an inner bevel, from the edge inwards.
struct PanelLook {
  Bevel outer = Bevel::None;
  Bevel inner = Bevel::None;
  int bevelWidth = 0;
  int borderWidth = 0;
};

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Error, Question, Warning, Information };
enum class DefaultButton { First, Second, Third };
// Owner: the box's owner takes no input while it is shown; Task: no window
// of the program does, whether it has an owner or not.
enum class Modality { Owner, Task };

struct MessageBoxStyle {
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  DefaultButton defaultButton = DefaultButton::First;
  Modality modality = Modality::Owner;

  bool operator==(const MessageBoxStyle&) const = default;
};

// The button that closed a message box; None when the box could not be
// shown.
enum class MessageAnswer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// What every window on the screen has: the main window and each control.
class Window {
 public:
  virtual ~Window() = default;

  // The number that names the window while it exists, as a datum carries
  // it: no two windows have the same one at once. It is 0 only for a
  // control whose window is not made yet: the windows of a main window's
  // controls are made as the main window first shows.
  virtual std::int32_t Handle() const = 0;
  // Number given by the main window's counter when the control was made
  // (0 for the main window itself).
  virtual int CreationNumber() const = 0;

  virtual void SetPosition(int left, int top) = 0;
  virtual void SetSize(int width, int height) = 0;
  // Both at once: one move of the window on the screen instead of two.
  virtual void SetBounds(const Rect& bounds) {
    SetPosition(bounds.left, bounds.top);
    SetSize(bounds.width, bounds.height);
  }
  // Place and outer size as set (a fitted label's as fitted); a control's
  // in its main window's client area, the main window's on the screen. They
  // are in the layout's pixels, those of a 96-DPI screen with the standard
  // font, which the window maps to its screen and font in proportion.
  virtual Rect Bounds() const = 0;
  virtual void SetColour(Colour colour) = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetVisible(bool on) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetPointer(Pointer pointer) = 0;
  virtual void SetFont(const TFontRec& font) = 0;

  // Caption of the main window, a label or a button; text of an edit box; a
  // list shows its selected item instead.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;

  // Labels and panels take no focus.
  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;
};

class Label : public virtual Window {
 public:
  // Opaque: the label paints its background; transparent: only its text.
  virtual void SetTransparent(bool on) = 0;
  // Extent of a text in the label's current font, in pixels of the screen.
  virtual Size MeasureText(const std::string& text) const = 0;
  // Sizes the label to the extent of its caption plus one pixel each way,
  // at once and again whenever its caption, its font or the scale of its
  // window changes, until a size is set.
  virtual void FitToText() = 0;
  // Makes the label the name of a control on the same window that has no
  // text of its own (an edit box, a list), as a screen reader reads it out.
  // Nothing on the screen changes.
  virtual void SetNamedControl(const Window& control) = 0;
};

// A single-line box that scrolls its text sideways.
class EditBox : public virtual Window {
 public:
  // The sunken client edge.
  virtual void SetEdge3D(bool on) = 0;
  // 0: the window system's default limit.
  virtual void SetTextLimit(int limit) = 0;
  // Raised after every change of the text, typed or set.
  virtual void SetOnChange(std::function<void()> handler) = 0;
};

// A drop-down list of text items. Opened, it takes the height of its closed
// part times one more than its number of items (counted 1 to 8), plus 2; its
// closed height stays the one it was given, whatever its font.
class List : public virtual Window {
 public:
  // 0: the opened part is as wide as the list.
  virtual void SetDropDownWidth(int width) = 0;
  // Limit of what can be typed into an editable list; 0 none.
  virtual void SetTextLimit(int limit) = 0;
  virtual void ClearItems() = 0;
  virtual void AddItem(const std::string& item) = 0;
  virtual int ItemCount() const = 0;
  // The empty text for an index outside the list.
  virtual std::string Item(int index) const = 0;
  // -1 when nothing is selected.
  virtual int Selected() const = 0;
  // An index outside the list clears the selection.
  virtual void Select(int index) = 0;
};

// A push button with its caption centred.
class Button : public virtual Window {
 public:
  // Raised once per press, by the mouse or the Space key.
  virtual void SetOnClick(std::function<void()> handler) = 0;
};

// A panel that paints its own bevels; it takes no focus.
class Panel : public virtual Window {
 public:
  virtual void SetLook(const PanelLook& look) = 0;
};

// The program's window, with a caption bar, and its controls as children.
// The first one also carries the application's taskbar button.
class MainWindow : public virtual Window {
 public:
  virtual void SetIcon(const std::string& resourceName) = 0;
  // A fixed single border with the caption, the system menu and both the
  // minimise and the maximise box.
  virtual void SetFixedBorder() = 0;
  // Translucent below 255.
  virtual void SetOpacity(int alpha) = 0;
  // Takes the maximise box away: it is drawn disabled and the window can no
  // longer be maximised.
  virtual void RemoveMaximizeBox() = 0;
  // Called on every request to close the window; returning true accepts it,
  // and the window then ends the message loop instead of being destroyed.
  virtual void SetOnClose(std::function<bool()> handler) = 0;
  // The order Tab visits the window's buttons, edit boxes and lists in:
  // those of `controls` first, in its order, then the others in the order
  // they were made (the order of them all until this is called). The first
  // becomes the control that gets the focus as the window is activated.
  // Any other control is passed over.
  virtual void SetTabOrder(const std::vector<const Window*>& controls) = 0;
  // Switches Tab and Shift+Tab navigation on for the window's controls.
  virtual void EnableTabNavigation() = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // The main window, hidden.
  virtual std::unique_ptr<MainWindow> CreateMainWindow() = 0;
  // A control on the main window, made at once and numbered by it.
  virtual std::unique_ptr<Label> CreateLabel(MainWindow& window) = 0;
  virtual std::unique_ptr<EditBox> CreateEditBox(MainWindow& window,
                                                 const EditOptions& options) = 0;
  virtual std::unique_ptr<List> CreateList(MainWindow& window, const ListOptions& options) = 0;
  virtual std::unique_ptr<Button> CreateButton(MainWindow& window) = 0;
  virtual std::unique_ptr<Panel> CreatePanel(MainWindow& window) = 0;

  // Makes the application visible.
  virtual void ShowApplication() = 0;
  // Shows the windows and handles messages until the loop is told to end.
  virtual void RunMessageLoop() = 0;
  // Ends the loop after the messages queued so far.
  virtual void PostQuit() = 0;

  // A modal message box; no caption shows the system's default caption.
  virtual MessageAnswer ShowMessageBox(const Window* owner, std::string_view text,
                                       const std::optional<std::string>& caption,
                                       const MessageBoxStyle& style) = 0;
};

}  // namespace tk
