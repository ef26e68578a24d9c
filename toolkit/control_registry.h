#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/tab_order.h"
#include "toolkit/z_order.h"

namespace tk {

// What a main window keeps of its controls: the number each is given as it
// is made, the order their windows stand in, the order Tab visits them in
// and the current control, the one that gets the focus when the window
// does. A `Control` tells what decides its place among the windows
// (`ZOrderFacts StackingFacts() const`) and whether Tab stops at it
// (`bool IsTabStop() const`); the registry neither owns nor shows one.
template <class Control>
class ControlRegistry {
 public:
  // Numbers a control made on the window, from 1; the first tab stop made
  // becomes the current control.
  int Register(Control& control) {
    controls_.push_back(&control);
    if (!current_ && control.IsTabStop()) current_ = &control;
    return ++lastNumber_;
  }
  // Forgets a control that goes, in the Tab order too.
  void Unregister(const Control& control) {
    std::erase(controls_, &control);
    std::erase(tabOrder_, &control);
    if (current_ == &control) current_ = nullptr;
  }

  // In the order they were made.
  const std::vector<Control*>& Controls() const { return controls_; }
  // In the order their windows stand, from the top.
  std::vector<Control*> InZOrder() const {
    std::vector<ZOrderFacts> facts;
    facts.reserve(controls_.size());
    for (const Control* control : controls_) facts.push_back(control->StackingFacts());
    std::vector<Control*> ordered;
    ordered.reserve(controls_.size());
    for (int position : ZOrderOf(facts)) ordered.push_back(controls_[position]);
    return ordered;
  }
  // The nearest control above `control` in that order for which `shown`
  // holds (one whose window is made); null for none.
  template <class Shown>
  Control* Above(const Control& control, Shown shown) const {
    Control* above = nullptr;
    for (Control* standing : InZOrder()) {
      if (standing == &control) return above;
      if (shown(*standing)) above = standing;
    }
    return nullptr;
  }

  // Tab visits the tab stops of `order` first, in its order, then the other
  // tab stops in the order they were made; the first of them becomes the
  // current control. A control that is not the window's, or no tab stop, is
  // passed over.
  void SetTabOrder(const std::vector<const Control*>& order) {
    tabOrder_.clear();
    for (const Control* control : order) {
      if (control->IsTabStop() && std::find(controls_.begin(), controls_.end(), control) !=
                                      controls_.end()) {
        tabOrder_.push_back(control);
      }
    }
    const std::vector<Control*> sequence = TabStopsInOrder();
    if (!sequence.empty()) current_ = sequence.front();
  }
  // The tab stop that Tab (with `backwards`, Shift+Tab) moves the focus to
  // from `from`: the next one in the Tab order for which `eligible` holds
  // (one visible and enabled), wrapping past either end; null for none.
  template <class Eligible>
  Control* NextTabStop(const Control& from, bool backwards, Eligible eligible) const {
    return NextTabStopIn(TabStopsInOrder(), &from, backwards, eligible);
  }

  Control* Current() const { return current_; }
  void SetCurrent(Control& control) { current_ = &control; }

 private:
  // The window's tab stops in the order Tab visits them.
  std::vector<Control*> TabStopsInOrder() const {
    std::vector<Control*> stops;
    for (Control* control : InTabSequence(controls_, tabOrder_)) {
      if (control->IsTabStop()) stops.push_back(control);
    }
    return stops;
  }

  std::vector<Control*> controls_;
  int lastNumber_ = 0;
  std::vector<const Control*> tabOrder_;
  Control* current_ = nullptr;
};

}  // namespace tk
