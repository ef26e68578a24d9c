#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "elements/toolkit/toolkit.h"

namespace tk {

class MemoryToolkit;

// A control that only remembers what was done to it. Its fields are the
// state a test inspects; the Control operations change them as the Win32
// controls would.
class MemoryControl : public Control {
 public:
  MemoryControl(MemoryToolkit& toolkit, ControlKind kind, MemoryControl* parent,
                int creationNumber, const CreateOptions& options);
  ~MemoryControl() override;

  ControlKind kind;
  MemoryControl* parent;  // null for a main window
  int creationNumber;
  CreateOptions options;
  std::intptr_t handle;

  Rect bounds;
  Colour colour = 0;
  bool edge3D = false;
  bool transparent = false;
  bool enabled = true;
  bool visible;  // children start visible, a main window hidden
  Pointer pointer = Pointer::Arrow;
  TFontRec font;
  bool fontSet = false;  // whether SetFont has been called
  std::string hint;
  std::string text;
  int textLimit = 0;
  int dropDownWidth = 0;
  std::vector<std::string> items;
  int selected = -1;
  PanelLook panelLook;
  std::string icon;
  int borderStyle = 0;
  std::optional<int> opacity;
  bool maximizeBox = true;
  bool tabNavigation = false;
  // Main window: the control that gets the focus when the window does, and
  // the counter that numbers its controls.
  MemoryControl* currentControl = nullptr;
  int lastCreationNumber = 0;

  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<bool()> onClose;

  ControlKind Kind() const override { return kind; }
  std::intptr_t Handle() const override { return handle; }
  int CreationNumber() const override { return creationNumber; }

  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  Rect Bounds() const override { return bounds; }
  void SetColour(Colour c) override { colour = c; }
  void SetEdge3D(bool on) override { edge3D = on; }
  void SetTransparent(bool on) override { transparent = on; }
  void SetEnabled(bool on) override { enabled = on; }
  void SetVisible(bool on) override { visible = on; }
  bool IsVisible() const override { return visible; }
  void SetPointer(Pointer p) override { pointer = p; }
  void SetFont(const TFontRec& f) override {
    font = f;
    fontSet = true;
  }
  void SetHint(const std::string& h) override { hint = h; }

  void SetText(const std::string& t) override;
  std::string Text() const override;
  // Width: 6 pixels per character at a character cell of 14 pixels, scaled
  // by the font's cell (size + 6) and rounded; height: the cell.
  Size MeasureText(const std::string& t) const override;

  void Focus() override;
  bool HasFocus() const override;

  void SetOnChange(std::function<void()> handler) override { onChange = std::move(handler); }
  void SetTextLimit(int limit) override { textLimit = limit; }
  void SetOnClick(std::function<void()> handler) override { onClick = std::move(handler); }

  void SetDropDownWidth(int width) override { dropDownWidth = width; }
  void ClearItems() override;
  void AddItem(const std::string& item) override;
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::string Item(int index) const override;
  int Selected() const override { return selected; }
  // An index outside the list clears the selection.
  void Select(int index) override;

  void SetPanelLook(const PanelLook& look) override { panelLook = look; }

  void SetIcon(const std::string& resourceName) override { icon = resourceName; }
  void SetBorderStyle(int style) override { borderStyle = style; }
  void SetOpacity(int alpha) override { opacity = alpha; }
  void SetOnClose(std::function<bool()> handler) override { onClose = std::move(handler); }
  void EnableTabNavigation() override { tabNavigation = true; }

  // Whether Tab can move the focus here: a button, edit box or list that is
  // visible and enabled.
  bool IsTabStop() const;

 private:
  friend class MemoryToolkit;
  MemoryControl* MainWindow();

  MemoryToolkit* toolkit_;
};

// The window system in memory, for the tests: it records what the elements
// ask of it, answers from scripted values, and drives the controls the way a
// user would, through the same paths as the Win32 backend.
class MemoryToolkit : public Toolkit {
 public:
  // What Terminate throws in place of ending the process; `code` is the
  // exit code.
  struct Terminated {
    int code;
  };
  struct MessageBoxCall {
    const Control* owner;
    std::string text;
    std::optional<std::string> caption;  // none: the system's default caption
    unsigned flags;
  };
  struct ShellOpenCall {
    std::string file;
    int showCommand;
  };

  MemoryToolkit() = default;
  ~MemoryToolkit() override;
  MemoryToolkit(const MemoryToolkit&) = delete;
  MemoryToolkit& operator=(const MemoryToolkit&) = delete;

  // Scripted answers.
  int messageBoxAnswer = kIdOk;
  std::set<std::string> existingFiles;
  TimeOfDay clock;
  std::map<std::string, std::string> textResources;
  CodePlace codePlace{"C:\\oltero\\oltero.exe", 0x1A2B4};

  // Records.
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<ShellOpenCall> shellOpens;
  std::vector<std::intptr_t> maximizeBoxesRemoved;
  std::vector<const void*> locatedAddresses;
  bool applicationShown = false;
  bool quitPosted = false;

  std::unique_ptr<Control> CreateMainWindow() override;
  std::unique_ptr<Control> CreateControl(ControlKind kind, Control& parent,
                                         const CreateOptions& options) override;
  void ShowApplication() override { applicationShown = true; }
  // Shows and activates the main windows, then runs the queued actions in
  // turn until the queue is empty. PostQuit must have been called by then:
  // the real loop would wait for input for ever (std::logic_error instead).
  void RunMessageLoop() override;
  void PostQuit() override { quitPosted = true; }
  void RemoveMaximizeBox(std::intptr_t handle) override;
  int ShowMessageBox(const Control* owner, const std::string& text, const std::string* caption,
                     unsigned flags) override;
  void ShellOpen(const std::string& file, int showCommand) override;
  bool FileExists(const std::string& path) override { return existingFiles.count(path) != 0; }
  TimeOfDay UtcTimeOfDay() override { return clock; }
  std::optional<std::string> TextResource(const std::string& name) override;
  CodePlace LocateCode(const void* address) override;
  [[noreturn]] void Terminate(int exitCode) override;

  // The live controls in creation order, main windows included.
  const std::vector<MemoryControl*>& Controls() const { return controls_; }
  static MemoryControl& Of(Control& control);
  // The first live control of the kind with this text, or null.
  MemoryControl* Find(ControlKind kind, const std::string& text) const;
  // The first live control of the kind at this position, or null.
  MemoryControl* FindAt(ControlKind kind, int left, int top) const;
  MemoryControl* FocusedControl() const { return focused_; }

  // User actions. Handlers run guarded, as the Win32 backend runs them.
  // A press of an enabled, visible control.
  void Click(Control& control);
  // The user replaces the text of an edit box.
  void Type(Control& control, const std::string& text);
  // The user picks an item of a list.
  void SelectItem(Control& control, int index);
  // Tab or Shift+Tab in the focused control; nothing with Ctrl held or
  // before Tab navigation is on.
  void PressTab(bool shift, bool ctrl = false);
  // The main window receives the focus: it goes to the current control.
  void Activate();
  // A request to close the main window: its close handler decides; an
  // accepted close ends the message loop. Returns whether it was accepted.
  bool Close();
  // Queues an action for RunMessageLoop, as input waiting in the queue.
  void Post(std::function<void()> action) { queue_.push_back(std::move(action)); }

 private:
  friend class MemoryControl;
  MemoryControl* MainWindow() const;

  std::vector<MemoryControl*> controls_;
  MemoryControl* focused_ = nullptr;
  std::deque<std::function<void()>> queue_;
  std::intptr_t nextHandle_ = 0x10010;
};

}  // namespace tk
