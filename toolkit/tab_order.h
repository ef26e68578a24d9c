#pragma once

#include <vector>

namespace tk {

// A control as Tab navigation sees it.
struct TabStop {
  int creationNumber = 0;
  bool eligible = false;  // a button, edit box or list, visible and enabled
};

// The position in `stops` of the control that Tab (or Shift+Tab) moves the
// focus to from the control with creation number `current`: the eligible
// stop with the next higher (lower) number, wrapping past either end; -1 when
// no stop is eligible.
int NextTabStop(const std::vector<TabStop>& stops, int current, bool backwards);

}  // namespace tk
