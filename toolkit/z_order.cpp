#include "toolkit/z_order.h"

namespace tk {

namespace {

// Whether a label names a control that stands among the others.
bool NamesAControl(const std::vector<ZOrderFacts>& controls, const ZOrderFacts& label) {
  if (label.named == 0) return false;
  for (const ZOrderFacts& control : controls) {
    if (!control.beneath && control.creationNumber == label.named) return true;
  }
  return false;
}

}  // namespace

std::vector<int> ZOrderOf(const std::vector<ZOrderFacts>& controls) {
  const int count = static_cast<int>(controls.size());
  std::vector<int> order(controls.size());
  int placed = 0;
  for (int control = count - 1; control >= 0; --control) {
    if (controls[control].beneath) continue;
    for (int label = 0; label < count; ++label) {
      if (controls[label].beneath && controls[label].named == controls[control].creationNumber) {
        order[placed++] = label;
      }
    }
    order[placed++] = control;
  }
  for (int label = 0; label < count; ++label) {
    if (controls[label].beneath && !NamesAControl(controls, controls[label])) order[placed++] = label;
  }
  return order;
}

}  // namespace tk
