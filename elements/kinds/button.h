#pragma once

#include <string>

#include "elements/kinds/win.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// A push button. Its platform control is made at construction, showing
// "Push" until a caption is set.
class THIButton : public THIWin {
 public:
  THIButton(ElementContext& ctx, THIWin* parent);

  // What every press fires; each press fires a copy of it.
  TData Data;
  Link onClick;

  void SetCaption(const std::string& caption);

 protected:
  void MakeControl() override;
};
