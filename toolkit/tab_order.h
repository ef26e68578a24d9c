#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tk {

// The order Tab visits a window's `count` controls in, as their positions
// in the order they were made: first those that `order` names by their
// positions, in its order, each once (a position outside the controls names
// none), then the others in the order they were made.
std::vector<int> TabSequence(std::size_t count, const std::vector<int>& order);

// The position in `eligible` of the control that Tab (with `backwards`,
// Shift+Tab) moves the focus to from the control at position `from`: the
// next eligible one, wrapping past either end, `from` itself when no other
// is; -1 when none is. `eligible` holds one entry per control in the order
// Tab visits them, true for a button, edit box or list that is visible and
// enabled. From -1, no control, Tab goes to the first eligible one and
// Shift+Tab to the last.
int NextTabStop(const std::vector<bool>& eligible, int from, bool backwards);

// `controls`, in the order they were made, in the order Tab visits them:
// those that `order` names first, in its order, then the others.
template <class Control, class Named>
std::vector<Control*> InTabSequence(const std::vector<Control*>& controls,
                                    const std::vector<Named*>& order) {
  std::vector<int> positions;
  positions.reserve(order.size());
  for (Named* named : order) {
    const auto found = std::find(controls.begin(), controls.end(), named);
    if (found != controls.end()) positions.push_back(static_cast<int>(found - controls.begin()));
  }
  std::vector<Control*> sequence;
  sequence.reserve(controls.size());
  for (int position : TabSequence(controls.size(), positions)) {
    sequence.push_back(controls[position]);
  }
  return sequence;
}

// The control of `sequence`, in the order Tab visits them, that Tab (with
// `backwards`, Shift+Tab) moves the focus to from `from`: the next one for
// which `eligible` holds, as NextTabStop finds it; null for none.
template <class Control, class Eligible>
Control* NextTabStopIn(const std::vector<Control*>& sequence, const Control* from, bool backwards,
                       Eligible eligible) {
  std::vector<bool> eligibility;
  eligibility.reserve(sequence.size());
  for (const Control* control : sequence) eligibility.push_back(eligible(*control));
  const auto found = std::find(sequence.begin(), sequence.end(), from);
  const int position = found == sequence.end() ? -1 : static_cast<int>(found - sequence.begin());
  const int next = NextTabStop(eligibility, position, backwards);
  return next >= 0 ? sequence[next] : nullptr;
}

}  // namespace tk
