#pragma once

#include <cstdint>

#include "elements/runtime/context.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// Takes the maximise box away from the main window whose handle its data
// point gives.
class THISysMenu {
 public:
  explicit THISysMenu(ElementContext& ctx);

  Link Handle;

  // Reads Handle as an integer; 0, or a handle of no main window of the
  // scheme, does nothing.
  void doRemoveMaximize(TData& d, std::uint16_t index);

 private:
  ElementContext& ctx_;
};
