/*
 * Plays the window system in memory: controls are plain records, and user actions are simulated by
 * calling their stored handlers. The toolkit keeps bare pointers to the controls in creation order
 * while the callers own them, so a control's destructor unlinks it, and either side may be
 * destroyed first. Click, Type and Close run handlers through RunGuarded, which sends an escaping
 * fault to ReportFault. The toolkit holds the focused control and a main window its current one;
 * focusing a control updates both.
 */
#include "elements/toolkit/memory/memory_toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "elements/toolkit/fault.h"
#include "elements/toolkit/tab_order.h"

namespace tk {

// The counter is raised before it is read, so the first handle is 0x10010 + 4 = 0x10014 and the
// next 0x10018.
MemoryControl::MemoryControl(MemoryToolkit& toolkit, ControlKind kind, MemoryControl* parent,
                             int creationNumber, const CreateOptions& options)
    : kind(kind),
      parent(parent),
      creationNumber(creationNumber),
      options(options),
      handle(toolkit.nextHandle_ += 4),
      visible(kind != ControlKind::MainWindow),
      toolkit_(&toolkit) {}

MemoryControl::~MemoryControl() {
  // A null toolkit was destroyed first, and its list went with it, so there is nothing to unlink.
  if (!toolkit_) return;
  auto& controls = toolkit_->controls_;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
  if (toolkit_->focused_ == this) toolkit_->focused_ = nullptr;
  // Other controls must not keep pointers to this one. A child that loses its parent becomes the
  // top of its own chain in MainWindow().
  for (MemoryControl* other : controls) {
    if (other->currentControl == this) other->currentControl = nullptr;
    if (other->parent == this) other->parent = nullptr;
  }
}

MemoryControl* MemoryControl::MainWindow() {
  MemoryControl* window = this;
  while (window->parent) window = window->parent;
  return window;
}

void MemoryControl::SetPosition(int left, int top) {
  bounds.left = left;
  bounds.top = top;
}

void MemoryControl::SetSize(int width, int height) {
  bounds.width = width;
  bounds.height = height;
}

void MemoryControl::SetText(const std::string& t) {
  // A drop-down list shows its selected item and takes no text.
  if (kind == ControlKind::ComboBox && !options.editable) return;
  text = t;
  // An edit box also reports a text set by code, even when it equals the old one.
  if (kind == ControlKind::Edit && onChange) onChange();
}

std::string MemoryControl::Text() const {
  if (kind == ControlKind::ComboBox && !options.editable) return Item(selected);
  return text;
}

Size MemoryControl::MeasureText(const std::string& t) const {
  // At size 10 the cell is 16, so three characters give (6 * 3 * 16 + 7) / 14 = 21. Adding 7, half
  // of 14, rounds the integer division to the nearest pixel.
  int cell = font.size + 6;
  int width = (6 * static_cast<int>(t.size()) * cell + 7) / 14;
  return {width, cell};
}

void MemoryControl::Focus() {
  // Labels and panels take no focus.
  if (kind == ControlKind::Label || kind == ControlKind::Panel) return;
  // A main window passes the focus to its remembered control and takes it itself only when it has
  // none.
  if (kind == ControlKind::MainWindow) {
    if (currentControl) {
      currentControl->Focus();
    } else if (toolkit_) {
      toolkit_->focused_ = this;
    }
    return;
  }
  if (toolkit_) toolkit_->focused_ = this;
  MainWindow()->currentControl = this;
}

bool MemoryControl::HasFocus() const { return toolkit_ && toolkit_->focused_ == this; }

void MemoryControl::ClearItems() {
  items.clear();
  selected = -1;
}

void MemoryControl::AddItem(const std::string& item) { items.push_back(item); }

std::string MemoryControl::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items[index] : std::string();
}

void MemoryControl::Select(int index) { selected = index >= 0 && index < ItemCount() ? index : -1; }

bool MemoryControl::IsTabStop() const {
  bool kindTakesTab = kind == ControlKind::Button || kind == ControlKind::Edit ||
                      kind == ControlKind::ComboBox;
  return kindTakesTab && visible && enabled;
}

MemoryToolkit::~MemoryToolkit() {
  // Controls still owned by elements outlive the toolkit: cut them loose.
  for (MemoryControl* control : controls_) control->toolkit_ = nullptr;
}

std::unique_ptr<Control> MemoryToolkit::CreateMainWindow() {
  auto window = std::make_unique<MemoryControl>(*this, ControlKind::MainWindow, nullptr, 0,
                                                CreateOptions{});
  controls_.push_back(window.get());
  return window;
}

std::unique_ptr<Control> MemoryToolkit::CreateControl(ControlKind kind, Control& parent,
                                                      const CreateOptions& options) {
  MemoryControl& owner = Of(parent);
  MemoryControl* window = owner.MainWindow();
  // The number comes from the main window's counter even when the parent is another control, so
  // numbers run from 1 across the whole window.
  auto control = std::make_unique<MemoryControl>(*this, kind, &owner,
                                                 ++window->lastCreationNumber, options);
  // The first tab stop made becomes the window's current control.
  if (!window->currentControl && control->IsTabStop()) window->currentControl = control.get();
  controls_.push_back(control.get());
  return control;
}

void MemoryToolkit::RunMessageLoop() {
  for (MemoryControl* control : controls_) {
    if (control->kind == ControlKind::MainWindow) control->visible = true;
  }
  // Showing the window activates it.
  Activate();
  // Each action leaves the queue before it runs, so it may post more, which run in this same loop.
  // A posted quit does not cut the loop short; the flag is checked once the queue is empty.
  while (!queue_.empty()) {
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    action();
  }
  if (!quitPosted) throw std::logic_error("the message loop would wait for input for ever");
}

void MemoryToolkit::RemoveMaximizeBox(std::intptr_t handle) {
  // The request is recorded even when no live control has this handle.
  maximizeBoxesRemoved.push_back(handle);
  for (MemoryControl* control : controls_) {
    if (control->handle == handle) control->maximizeBox = false;
  }
}

int MemoryToolkit::ShowMessageBox(const Control* owner, const std::string& text,
                                  const std::string* caption, unsigned flags) {
  messageBoxes.push_back(
      {owner, text, caption ? std::optional<std::string>(*caption) : std::nullopt, flags});
  return messageBoxAnswer;
}

void MemoryToolkit::ShellOpen(const std::string& file, int showCommand) {
  shellOpens.push_back({file, showCommand});
}

std::optional<std::string> MemoryToolkit::TextResource(const std::string& name) {
  auto found = textResources.find(name);
  if (found == textResources.end()) return std::nullopt;
  return found->second;
}

CodePlace MemoryToolkit::LocateCode(const void* address) {
  locatedAddresses.push_back(address);
  return codePlace;
}

void MemoryToolkit::Terminate(int exitCode) { throw Terminated{exitCode}; }

// The reference cast throws std::bad_cast for a control that belongs to another backend.
MemoryControl& MemoryToolkit::Of(Control& control) { return dynamic_cast<MemoryControl&>(control); }

MemoryControl* MemoryToolkit::Find(ControlKind kind, const std::string& text) const {
  for (MemoryControl* control : controls_) {
    // Text() gives a non-editable list's selected item, so such a list is found by its selection.
    if (control->kind == kind && control->Text() == text) return control;
  }
  return nullptr;
}

MemoryControl* MemoryToolkit::FindAt(ControlKind kind, int left, int top) const {
  for (MemoryControl* control : controls_) {
    if (control->kind == kind && control->bounds.left == left && control->bounds.top == top) {
      return control;
    }
  }
  return nullptr;
}

MemoryControl* MemoryToolkit::MainWindow() const {
  for (MemoryControl* control : controls_) {
    if (control->kind == ControlKind::MainWindow) return control;
  }
  return nullptr;
}

void MemoryToolkit::Click(Control& control) {
  MemoryControl& target = Of(control);
  if (!target.enabled || !target.visible || !target.onClick) return;
  RunGuarded(*this, target.onClick);
}

void MemoryToolkit::Type(Control& control, const std::string& text) {
  MemoryControl& target = Of(control);
  // The text is written directly, not through SetText, so the handler is called once here.
  // Capturing by reference is enough because RunGuarded runs the handler before it returns.
  RunGuarded(*this, [&target, &text] {
    target.text = text;
    if (target.onChange) target.onChange();
  });
}

void MemoryToolkit::SelectItem(Control& control, int index) { Of(control).Select(index); }

void MemoryToolkit::PressTab(bool shift, bool ctrl) {
  if (ctrl || !focused_ || focused_->kind == ControlKind::MainWindow) return;
  MemoryControl* window = focused_->MainWindow();
  if (!window->tabNavigation) return;
  std::vector<MemoryControl*> candidates;
  std::vector<TabStop> stops;
  // Both vectors are filled in step, so the index NextTabStop returns for stops also picks the
  // control in candidates. Controls that cannot take the focus stay in, with a false flag.
  for (MemoryControl* control : controls_) {
    if (control == window || control->MainWindow() != window) continue;
    candidates.push_back(control);
    stops.push_back({control->creationNumber, control->IsTabStop()});
  }
  int next = NextTabStop(stops, focused_->creationNumber, shift);
  if (next >= 0) candidates[next]->Focus();
}

void MemoryToolkit::Activate() {
  if (MemoryControl* window = MainWindow()) window->Focus();
}

bool MemoryToolkit::Close() {
  MemoryControl* window = MainWindow();
  if (!window) return false;
  // A window without a close handler accepts the close.
  bool accepted = true;
  if (window->onClose) {
    RunGuarded(*this, [window, &accepted] { accepted = window->onClose(); });
  }
  if (accepted) PostQuit();
  return accepted;
}

}  // namespace tk
