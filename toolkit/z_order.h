#pragma once

#include <vector>

namespace tk {

// A control as the order of the windows on its main window sees it.
struct ZOrderFacts {
  int creationNumber = 0;
  bool beneath = false;  // a label, which goes beneath the other controls
  int named = 0;         // for a label, the creation number of the control it names; 0 for none
};

// The positions in `controls`, given in the order they were numbered, in
// the order their windows stand, from the top: the order they would have
// if each window had been made with its control. Every control stands above
// the ones numbered before it, and the labels beneath all the others, each
// beneath the labels numbered before it;
// but a label that names a control of `controls` stands just above that
// control (above the control's other labels numbered after it). Where a
// label beneath overlaps a control, the control takes the mouse and the
// label, clipped by it, never paints over it.
std::vector<int> ZOrderOf(const std::vector<ZOrderFacts>& controls);

}  // namespace tk
