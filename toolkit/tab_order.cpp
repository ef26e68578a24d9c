#include "toolkit/tab_order.h"

namespace tk {

std::vector<int> TabSequence(std::size_t count, const std::vector<int>& order) {
  std::vector<bool> placed(count, false);
  std::vector<int> sequence;
  sequence.reserve(count);
  for (int position : order) {
    if (position < 0 || static_cast<std::size_t>(position) >= count || placed[position]) continue;
    placed[position] = true;
    sequence.push_back(position);
  }
  for (std::size_t position = 0; position < count; ++position) {
    if (!placed[position]) sequence.push_back(static_cast<int>(position));
  }
  return sequence;
}

int NextTabStop(const std::vector<bool>& eligible, int from, bool backwards) {
  const int count = static_cast<int>(eligible.size());
  // From no control, as from just before the first or just past the last.
  const int start = from >= 0 ? from : backwards ? count : -1;
  for (int step = 1; step <= count; ++step) {
    const int position = ((start + (backwards ? -step : step)) % count + count) % count;
    if (eligible[position]) return position;
  }
  return -1;
}

}  // namespace tk
