#pragma once

#include "elements/kinds/win.h"

// A panel that paints its own bevels. Its platform control is made by Init.
class THIPanel : public THIWin {
 public:
  THIPanel(ElementContext& ctx, THIWin* parent);

  // The codes of BevelOuter and BevelInner; any code but these two is a
  // raised bevel, kRaisedBevel among them.
  static constexpr int kNoBevel = 0;
  static constexpr int kLoweredBevel = 1;
  static constexpr int kRaisedBevel = 2;

  int BevelOuter = kNoBevel;
  int BevelInner = kNoBevel;
  int BevelWidth = 0;
  int BorderWidth = 0;

  void Init() override;

 protected:
  void MakeControl() override;

 private:
  tk::Panel* panel_ = nullptr;
};
