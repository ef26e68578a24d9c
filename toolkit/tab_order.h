#pragma once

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

}  // namespace tk
