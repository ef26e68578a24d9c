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

#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk {

class MemoryToolkit;
class MemoryMainWindow;

// What a test finds a window by.
enum class ControlKind { MainWindow, Label, Edit, ComboBox, Button, Panel };

// A window that only remembers what was done to it. Its fields are the state
// a test inspects; the operations change them as the user would see the
// window change.
class MemoryWindow : public virtual Window {
 public:
  ~MemoryWindow() override;
  MemoryWindow(const MemoryWindow&) = delete;
  MemoryWindow& operator=(const MemoryWindow&) = delete;

  const ControlKind kind;
  MemoryMainWindow* parent;  // the main window of a control; null for a main window
  const int creationNumber;
  const std::int32_t handle;

  Rect bounds;
  Colour colour;
  bool enabled = true;
  bool visible;  // controls start visible, a main window hidden
  Pointer pointer = Pointer::Arrow;
  TFontRec font;
  bool fontSet = false;  // whether SetFont has been called
  std::string text;

  std::int32_t Handle() const override { return handle; }
  int CreationNumber() const override { return creationNumber; }
  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  Rect Bounds() const override { return bounds; }
  void SetColour(Colour c) override { colour = c; }
  void SetEnabled(bool on) override { enabled = on; }
  bool IsEnabled() const override { return enabled; }
  void SetVisible(bool on) override { visible = on; }
  bool IsVisible() const override { return visible; }
  void SetPointer(Pointer p) override { pointer = p; }
  void SetFont(const TFontRec& f) override;
  void SetText(const std::string& t) override { text = t; }
  std::string Text() const override { return text; }
  void Focus() override;
  bool HasFocus() const override;

  // Whether Tab can move the focus here: a button, edit box or list that is
  // visible and enabled.
  bool IsTabStop() const { return TakesTab() && visible && enabled; }
  // Buttons, edit boxes and lists: they take the focus, and Tab moves it
  // from them.
  virtual bool TakesTab() const { return false; }

 protected:
  MemoryWindow(MemoryToolkit& toolkit, ControlKind kind, MemoryMainWindow* parent);

  MemoryToolkit* toolkit_;

 private:
  friend class MemoryToolkit;
};

class MemoryLabel final : public Label, public MemoryWindow {
 public:
  MemoryLabel(MemoryToolkit& toolkit, MemoryMainWindow& parent);
  bool transparent = false;
  const Window* namedControl = nullptr;

  void SetTransparent(bool on) override { transparent = on; }
  void SetNamedControl(const Window& control) override { namedControl = &control; }
  // Width: 6 pixels per character at a character cell of 14 pixels, scaled
  // by the font's cell (size + 6) and rounded; height: the cell.
  Size MeasureText(const std::string& t) const override;
  void FitToText() override;
  void SetSize(int width, int height) override;
  void SetText(const std::string& t) override;
  void SetFont(const TFontRec& f) override;

 private:
  // Sized to the text's extent plus a pixel each way, while fitted.
  void Fit();
  bool fitted_ = false;
};

class MemoryEditBox final : public EditBox, public MemoryWindow {
 public:
  MemoryEditBox(MemoryToolkit& toolkit, MemoryMainWindow& parent, const EditOptions& options);
  const EditOptions options;
  bool edge3D = false;
  int textLimit = 0;
  std::function<void()> onChange;

  void SetText(const std::string& t) override;
  void SetEdge3D(bool on) override { edge3D = on; }
  void SetTextLimit(int limit) override { textLimit = limit; }
  void SetOnChange(std::function<void()> handler) override { onChange = std::move(handler); }

 public:
  bool TakesTab() const override { return true; }
};

class MemoryList final : public List, public MemoryWindow {
 public:
  MemoryList(MemoryToolkit& toolkit, MemoryMainWindow& parent, const ListOptions& options);
  const ListOptions options;
  int dropDownWidth = 0;
  int textLimit = 0;
  std::vector<std::string> items;
  int selected = -1;

  // A drop-down list shows its selected item and takes no text; an editable
  // one shows what was typed.
  void SetText(const std::string& t) override;
  std::string Text() const override;
  void SetDropDownWidth(int width) override { dropDownWidth = width; }
  void SetTextLimit(int limit) override { textLimit = limit; }
  void ClearItems() override;
  void AddItem(const std::string& item) override { items.push_back(item); }
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::string Item(int index) const override;
  int Selected() const override { return selected; }
  void Select(int index) override;

 public:
  bool TakesTab() const override { return true; }
};

class MemoryButton final : public Button, public MemoryWindow {
 public:
  MemoryButton(MemoryToolkit& toolkit, MemoryMainWindow& parent);
  std::function<void()> onClick;

  void SetOnClick(std::function<void()> handler) override { onClick = std::move(handler); }

 public:
  bool TakesTab() const override { return true; }
};

class MemoryPanel final : public Panel, public MemoryWindow {
 public:
  MemoryPanel(MemoryToolkit& toolkit, MemoryMainWindow& parent);
  PanelLook look;

  void SetLook(const PanelLook& l) override { look = l; }
};

class MemoryMainWindow final : public MainWindow, public MemoryWindow {
 public:
  explicit MemoryMainWindow(MemoryToolkit& toolkit);
  std::string icon;
  bool fixedBorder = false;
  std::optional<int> opacity;
  bool maximizeBox = true;
  int maximizeBoxRemovals = 0;
  bool tabNavigation = false;
  // The controls Tab visits first, in this order, as last given.
  std::vector<const Window*> tabOrder;
  // The control that gets the focus when the window does, and the counter
  // that numbers the window's controls.
  MemoryWindow* currentControl = nullptr;
  int lastCreationNumber = 0;
  std::function<bool()> onClose;

  void SetIcon(const std::string& resourceName) override { icon = resourceName; }
  void SetFixedBorder() override { fixedBorder = true; }
  void SetOpacity(int alpha) override { opacity = alpha; }
  void RemoveMaximizeBox() override;
  void SetOnClose(std::function<bool()> handler) override { onClose = std::move(handler); }
  void SetTabOrder(const std::vector<const Window*>& controls) override;
  void EnableTabNavigation() override { tabNavigation = true; }
  // The focus goes to the current control.
  void Focus() override;
};

// The window system and the system's services in memory, for the tests: it
// records what the elements ask of them, answers from scripted values, and drives the controls the way a
// user would, through the same paths as the Win32 backend.
class MemoryToolkit : public Toolkit, public Services {
 public:
  // What Terminate throws in place of ending the process; `code` is the
  // exit code.
  struct Terminated {
    int code;
  };
  struct MessageBoxCall {
    const Window* owner;
    std::string text;
    std::optional<std::string> caption;  // none: the system's default caption
    MessageBoxStyle style;
  };
  struct ShellOpenCall {
    std::string file;
    ShowCommand show;
  };
  struct Destruction {
    ControlKind kind;
    int creationNumber;
    bool mainWindowAlive;  // a control's main window was still there
  };

  MemoryToolkit() = default;
  ~MemoryToolkit() override;
  MemoryToolkit(const MemoryToolkit&) = delete;
  MemoryToolkit& operator=(const MemoryToolkit&) = delete;

  // Scripted answers.
  MessageAnswer messageBoxAnswer = MessageAnswer::Ok;
  std::set<std::string> existingFiles;
  TimeOfDay clock;
  std::map<std::string, std::string> textResources;
  CodePlace codePlace{"C:\\oltero\\oltero.exe", 0x1A2B4};

  // Records.
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<ShellOpenCall> shellOpens;
  std::vector<const void*> locatedAddresses;
  std::vector<Destruction> destroyed;  // in the order the windows went
  bool applicationShown = false;
  bool quitPosted = false;

  std::unique_ptr<MainWindow> CreateMainWindow() override;
  std::unique_ptr<Label> CreateLabel(MainWindow& window) override;
  std::unique_ptr<EditBox> CreateEditBox(MainWindow& window, const EditOptions& options) override;
  std::unique_ptr<List> CreateList(MainWindow& window, const ListOptions& options) override;
  std::unique_ptr<Button> CreateButton(MainWindow& window) override;
  std::unique_ptr<Panel> CreatePanel(MainWindow& window) override;
  void ShowApplication() override { applicationShown = true; }
  // Shows and activates the main windows, then runs the queued actions in
  // turn until the queue is empty. PostQuit must have been called by then:
  // the real loop would wait for input for ever (std::logic_error instead).
  void RunMessageLoop() override;
  void PostQuit() override { quitPosted = true; }
  MessageAnswer ShowMessageBox(const Window* owner, std::string_view text,
                               const std::optional<std::string>& caption,
                               const MessageBoxStyle& style) override;
  void ShellOpen(const std::string& file, ShowCommand show) override;
  bool FileExists(const std::string& path) override { return existingFiles.count(path) != 0; }
  TimeOfDay UtcTimeOfDay() override { return clock; }
  std::optional<std::string> TextResource(const std::string& name) override;
  CodePlace LocateCode(const void* address) override;
  [[noreturn]] void Terminate(int exitCode) override;

  // The live windows in creation order, main windows included.
  const std::vector<MemoryWindow*>& Controls() const { return windows_; }
  static MemoryWindow& Of(Window& window) { return dynamic_cast<MemoryWindow&>(window); }
  // The first live window of the kind with this text, or null.
  MemoryWindow* Find(ControlKind kind, const std::string& text) const;
  // The first live window of the kind at this position, or null.
  MemoryWindow* FindAt(ControlKind kind, int left, int top) const;
  MemoryWindow* FocusedControl() const { return focused_; }
  // The controls of `window` in the order Tab visits them.
  std::vector<MemoryWindow*> TabSequenceOf(const MemoryMainWindow& window) const;

  // User actions. Handlers run guarded, as the Win32 backend runs them.
  // A press of an enabled, visible button.
  void Click(Window& button);
  // The user replaces the text of an edit box.
  void Type(Window& edit, const std::string& text);
  // The user picks an item of a list.
  void SelectItem(Window& list, int index);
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
  friend class MemoryWindow;
  friend class MemoryMainWindow;
  MemoryMainWindow* FirstMainWindow() const;
  // Gives a new control its place among the windows and, from its main
  // window, its creation number.
  template <class Control>
  std::unique_ptr<Control> Adopt(std::unique_ptr<Control> control);

  std::vector<MemoryWindow*> windows_;
  MemoryWindow* focused_ = nullptr;
  std::deque<std::function<void()>> queue_;
  std::int32_t nextHandle_ = 0x10010;
};

}  // namespace tk
