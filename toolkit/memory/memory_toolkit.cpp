/*
 * Plays the window system in memory: windows are plain objects, message boxes and shell requests
 * are recorded, and input comes from calls such as Click, Type and PressTab. The caller owns each
 * created window, while the toolkit keeps bare pointers in the order of creation and each window
 * points back at the toolkit. Whichever goes first cuts that link, so either order of destruction
 * works. Click, Type and Close run their handlers through RunGuarded, whose reports come back to
 * this toolkit as ShowMessageBox, LocateCode and Terminate.
 */
#include "toolkit/memory/memory_toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/fault.h"
#include "toolkit/tab_order.h"

namespace tk {

// --- MemoryWindow

MemoryWindow::MemoryWindow(MemoryToolkit& toolkit, ControlKind kind, MemoryMainWindow* parent)
    : kind(kind),
      parent(parent),
      creationNumber(parent ? ++parent->lastCreationNumber : 0),
      handle(toolkit.nextHandle_ += 4),
      visible(parent != nullptr),
      toolkit_(&toolkit) {}

MemoryWindow::~MemoryWindow() {
  // Once the toolkit has gone, nobody clears the parent pointers of controls whose main window
  // goes, so `parent` may dangle and must not be touched either.
  if (!toolkit_) return;
  // Recorded before anything is unlinked. A control that outlives its main window has had its
  // parent cleared below, so its entry says it had none.
  toolkit_->destroyed.push_back({kind, creationNumber, parent != nullptr});
  std::erase(toolkit_->windows_, this);
  if (toolkit_->focused_ == this) toolkit_->focused_ = nullptr;
  for (MemoryWindow* other : toolkit_->windows_) {
    if (other->parent == this) other->parent = nullptr;
  }
  if (!parent) return;
  // Gone from the Tab order too, so that no control made later in its place
  // takes its turn.
  std::erase(parent->tabOrder, static_cast<const Window*>(this));
  if (parent->currentControl == this) parent->currentControl = nullptr;
}

void MemoryWindow::SetPosition(int left, int top) {
  bounds.left = left;
  bounds.top = top;
}

void MemoryWindow::SetSize(int width, int height) {
  bounds.width = width;
  bounds.height = height;
}

void MemoryWindow::SetFont(const TFontRec& f) {
  font = f;
  fontSet = true;
}

// Refusing leaves the focus where it was. Taking it also makes this the window's current control,
// so that focusing the main window later comes back here.
void MemoryWindow::Focus() {
  if (!TakesTab() || !toolkit_) return;
  toolkit_->focused_ = this;
  if (parent) parent->currentControl = this;
}

bool MemoryWindow::HasFocus() const { return toolkit_ && toolkit_->focused_ == this; }

// --- The kinds

MemoryLabel::MemoryLabel(MemoryToolkit& toolkit, MemoryMainWindow& parent)
    : MemoryWindow(toolkit, ControlKind::Label, &parent) {}

// A byte is 6 pixels wide at the 14-pixel cell of size 8 and scales with the cell; adding 7 before
// dividing by 14 rounds to the nearest. Five bytes at size 12 have a cell of 18: (540 + 7) / 14 =
// 39. Bytes are counted, so a character of several bytes is measured as several.
Size MemoryLabel::MeasureText(const std::string& t) const {
  int cell = font.size + 6;
  int width = (6 * static_cast<int>(t.size()) * cell + 7) / 14;
  return {width, cell};
}

// The fit lasts: later changes of text or font size the label again, until SetSize gives it a size
// of its own.
void MemoryLabel::FitToText() {
  fitted_ = true;
  Fit();
}

void MemoryLabel::SetSize(int width, int height) {
  fitted_ = false;
  MemoryWindow::SetSize(width, height);
}

void MemoryLabel::SetText(const std::string& t) {
  MemoryWindow::SetText(t);
  Fit();
}

void MemoryLabel::SetFont(const TFontRec& f) {
  MemoryWindow::SetFont(f);
  Fit();
}

void MemoryLabel::Fit() {
  if (!fitted_) return;
  const Size extent = MeasureText(text);
  // Calls the base class, because the label's own SetSize would switch the fitting off.
  MemoryWindow::SetSize(extent.width + 1, extent.height + 1);
}

MemoryEditBox::MemoryEditBox(MemoryToolkit& toolkit, MemoryMainWindow& parent,
                             const EditOptions& options)
    : MemoryWindow(toolkit, ControlKind::Edit, &parent), options(options) {}

// The change handler runs even if the text is the same. It is not guarded here, so what it throws
// reaches the caller; Type adds the guard for input by the user.
void MemoryEditBox::SetText(const std::string& t) {
  text = t;
  if (onChange) onChange();
}

MemoryList::MemoryList(MemoryToolkit& toolkit, MemoryMainWindow& parent,
                       const ListOptions& options)
    : MemoryWindow(toolkit, ControlKind::ComboBox, &parent), options(options) {}

void MemoryList::SetText(const std::string& t) {
  if (options.editable) text = t;
}

// A list that is not editable has no text of its own: it shows the selected item, or an empty text
// while the selection is -1.
std::string MemoryList::Text() const { return options.editable ? text : Item(selected); }

void MemoryList::ClearItems() {
  items.clear();
  // A kept index would silently select whatever item is added at that position next.
  selected = -1;
}

std::string MemoryList::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items[index] : std::string();
}

void MemoryList::Select(int index) { selected = index >= 0 && index < ItemCount() ? index : -1; }

MemoryButton::MemoryButton(MemoryToolkit& toolkit, MemoryMainWindow& parent)
    : MemoryWindow(toolkit, ControlKind::Button, &parent) {}

MemoryPanel::MemoryPanel(MemoryToolkit& toolkit, MemoryMainWindow& parent)
    : MemoryWindow(toolkit, ControlKind::Panel, &parent) {}

// Without a parent its creation number is 0, and it starts hidden until RunMessageLoop shows it,
// whereas controls are visible from the start.
MemoryMainWindow::MemoryMainWindow(MemoryToolkit& toolkit)
    : MemoryWindow(toolkit, ControlKind::MainWindow, nullptr) {}

void MemoryMainWindow::RemoveMaximizeBox() {
  maximizeBox = false;
  ++maximizeBoxRemovals;
}

// The first of the order that Tab stops at becomes the current control.
void MemoryMainWindow::SetTabOrder(const std::vector<const Window*>& controls) {
  // The order is kept as given, controls that Tab passes over included. If no control takes Tab,
  // the current control stays as it was.
  tabOrder = controls;
  if (!toolkit_) return;
  for (MemoryWindow* control : toolkit_->TabSequenceOf(*this)) {
    if (control->TakesTab()) {
      currentControl = control;
      return;
    }
  }
}

void MemoryMainWindow::Focus() {
  if (currentControl) {
    currentControl->Focus();
  } else if (toolkit_) {
    // With the focus on the main window itself PressTab does nothing, since it starts from a
    // control that has a parent.
    toolkit_->focused_ = this;
  }
}

// --- MemoryToolkit

MemoryToolkit::~MemoryToolkit() {
  // Windows still owned by elements outlive the toolkit: cut them loose.
  for (MemoryWindow* window : windows_) window->toolkit_ = nullptr;
}

template <class Control>
std::unique_ptr<Control> MemoryToolkit::Adopt(std::unique_ptr<Control> control) {
  // Appending keeps the list in creation order, which the Find methods, FirstMainWindow and
  // TabSequenceOf go by. Only a bare pointer stays here; the window's destructor takes it out
  // again.
  windows_.push_back(control.get());
  // The first tab stop made becomes its window's current control.
  MemoryMainWindow* window = control->parent;
  if (window && !window->currentControl && control->IsTabStop()) {
    window->currentControl = control.get();
  }
  return control;
}

std::unique_ptr<MainWindow> MemoryToolkit::CreateMainWindow() {
  return Adopt(std::make_unique<MemoryMainWindow>(*this));
}

std::unique_ptr<Label> MemoryToolkit::CreateLabel(MainWindow& window) {
  // The cast to a reference throws std::bad_cast for a main window of another toolkit, before any
  // label is made. The other factories for controls do the same.
  return Adopt(std::make_unique<MemoryLabel>(*this, dynamic_cast<MemoryMainWindow&>(window)));
}

std::unique_ptr<EditBox> MemoryToolkit::CreateEditBox(MainWindow& window,
                                                      const EditOptions& options) {
  return Adopt(
      std::make_unique<MemoryEditBox>(*this, dynamic_cast<MemoryMainWindow&>(window), options));
}

std::unique_ptr<List> MemoryToolkit::CreateList(MainWindow& window, const ListOptions& options) {
  return Adopt(
      std::make_unique<MemoryList>(*this, dynamic_cast<MemoryMainWindow&>(window), options));
}

std::unique_ptr<Button> MemoryToolkit::CreateButton(MainWindow& window) {
  return Adopt(std::make_unique<MemoryButton>(*this, dynamic_cast<MemoryMainWindow&>(window)));
}

std::unique_ptr<Panel> MemoryToolkit::CreatePanel(MainWindow& window) {
  return Adopt(std::make_unique<MemoryPanel>(*this, dynamic_cast<MemoryMainWindow&>(window)));
}

void MemoryToolkit::RunMessageLoop() {
  for (MemoryWindow* window : windows_) {
    if (window->kind == ControlKind::MainWindow) window->visible = true;
  }
  // Showing the window activates it.
  Activate();
  while (!queue_.empty()) {
    // The action leaves the queue before it runs, so it can post further actions, or run the loop
    // again, without being run twice.
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    action();
  }
  // A posted quit does not cut the queue short; it is looked at once the queue is empty. Without
  // one, a real loop would block here, so the call throws instead of hanging.
  if (!quitPosted) throw std::logic_error("the message loop would wait for input for ever");
}

MessageAnswer MemoryToolkit::ShowMessageBox(const Window* owner, std::string_view text,
                                            const std::optional<std::string>& caption,
                                            const MessageBoxStyle& style) {
  // The text is copied because the view may point into a buffer that ends with the call, as the
  // one in ReportFault does. The preset answer is returned at once.
  messageBoxes.push_back({owner, std::string(text), caption, style});
  return messageBoxAnswer;
}

void MemoryToolkit::ShellOpen(const std::string& file, ShowCommand show) {
  shellOpens.push_back({file, show});
}

std::optional<std::string> MemoryToolkit::TextResource(const std::string& name) {
  auto found = textResources.find(name);
  if (found == textResources.end()) return std::nullopt;
  return found->second;
}

CodePlace MemoryToolkit::LocateCode(const void* address) {
  // The address is only noted; the place returned is the preset one, whatever the address.
  locatedAddresses.push_back(address);
  return codePlace;
}

// Throwing stands in for the end of the process: code after the call does not run. ReportFault
// ends an unrecoverable fault with this call outside its try block, so Terminated passes
// RunGuarded and reaches the caller of Click or Type.
void MemoryToolkit::Terminate(int exitCode) { throw Terminated{exitCode}; }

MemoryWindow* MemoryToolkit::Find(ControlKind kind, const std::string& text) const {
  for (MemoryWindow* window : windows_) {
    if (window->kind == kind && window->Text() == text) return window;
  }
  return nullptr;
}

MemoryWindow* MemoryToolkit::FindAt(ControlKind kind, int left, int top) const {
  for (MemoryWindow* window : windows_) {
    if (window->kind == kind && window->bounds.left == left && window->bounds.top == top) {
      return window;
    }
  }
  return nullptr;
}

// The oldest living main window. Activate and Close act on this one alone, even if there are
// several.
MemoryMainWindow* MemoryToolkit::FirstMainWindow() const {
  for (MemoryWindow* window : windows_) {
    if (auto* main = dynamic_cast<MemoryMainWindow*>(window)) return main;
  }
  return nullptr;
}

void MemoryToolkit::Click(Window& button) {
  auto& target = dynamic_cast<MemoryButton&>(button);
  // A button that is disabled, hidden or without a handler ignores the press, and no error is
  // raised.
  if (!target.enabled || !target.visible || !target.onClick) return;
  RunGuarded(*this, *this, target.onClick);
}

void MemoryToolkit::Type(Window& edit, const std::string& text) {
  auto& target = dynamic_cast<MemoryEditBox&>(edit);
  // The whole text is replaced in one step, so the change handler runs once, not once for each
  // character.
  RunGuarded(*this, *this, [&target, &text] { target.SetText(text); });
}

void MemoryToolkit::SelectItem(Window& list, int index) {
  dynamic_cast<MemoryList&>(list).Select(index);
}

std::vector<MemoryWindow*> MemoryToolkit::TabSequenceOf(const MemoryMainWindow& window) const {
  std::vector<MemoryWindow*> controls;
  for (MemoryWindow* control : windows_) {
    if (control->parent == &window) controls.push_back(control);
  }
  return InTabSequence(controls, window.tabOrder);
}

void MemoryToolkit::PressTab(bool shift, bool ctrl) {
  if (ctrl || !focused_ || !focused_->parent) return;
  MemoryMainWindow* window = focused_->parent;
  if (!window->tabNavigation) return;
  const auto eligible = [](const MemoryWindow& control) { return control.IsTabStop(); };
  MemoryWindow* next = NextTabStopIn(TabSequenceOf(*window), focused_, shift, eligible);
  if (next) next->Focus();
}

void MemoryToolkit::Activate() {
  if (MemoryMainWindow* window = FirstMainWindow()) window->Focus();
}

bool MemoryToolkit::Close() {
  MemoryMainWindow* window = FirstMainWindow();
  if (!window) return false;
  // A window without a close handler accepts. Accepting only posts the quit: the window lives on
  // until its owner drops it.
  bool accepted = true;
  if (window->onClose) {
    RunGuarded(*this, *this, [window, &accepted] { accepted = window->onClose(); });
  }
  if (accepted) PostQuit();
  return accepted;
}

}  // namespace tk
