#pragma once

#include <cstdint>
#include <string>

#include "elements/kinds/win_list.h"

// A drop-down list (with Editable on, a drop-down box that can be typed into).
// Its platform control is made by Init, which also fills it from Strings.
class THIComboBox : public THIWinList {
 public:
  THIComboBox(ElementContext& ctx, THIWin* parent);

  bool Editable = false;
  bool Sorted = false;
  int DropDownWidth = 0;  // 0: as wide as the control
  std::string InitialText;  // typed-in text of an editable box
  int TextLimit = 0;        // 0: no limit of its own

  void Init() override;
  // Data point: the selected item's text as a string; null when nothing is
  // selected.
  void String(TData& out, std::uint16_t index);

 protected:
  void MakeControl() override;
};
