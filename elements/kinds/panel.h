#pragma once

#include "elements/kinds/win.h"

// A panel that paints its own bevels. Its platform control is made by Init.
class THIPanel : public THIWin {
 public:
  THIPanel(ElementContext& ctx, THIWin* parent);

  int BevelOuter = 0;  // 0 none, 1 lowered, any other raised
  int BevelInner = 0;
  int BevelWidth = 0;
  int BorderWidth = 0;

  void Init() override;

 protected:
  void MakeControl() override;

 private:
  tk::Panel* panel_ = nullptr;
};
