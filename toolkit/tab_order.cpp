#include "toolkit/tab_order.h"

namespace tk {

int NextTabStop(const std::vector<TabStop>& stops, int current, bool backwards) {
  // "Ahead" of the current number in the direction of travel.
  auto ahead = [backwards](int a, int b) { return backwards ? a < b : a > b; };
  int next = -1;  // nearest stop ahead of the current one
  int wrap = -1;  // farthest stop behind, where travel resumes past the end
  for (int k = 0; k < static_cast<int>(stops.size()); ++k) {
    if (!stops[k].eligible) continue;
    int number = stops[k].creationNumber;
    if (ahead(number, current)) {
      if (next < 0 || ahead(stops[next].creationNumber, number)) next = k;
    } else if (wrap < 0 || ahead(stops[wrap].creationNumber, number)) {
      wrap = k;
    }
  }
  return next >= 0 ? next : wrap;
}

}  // namespace tk
