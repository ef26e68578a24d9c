#pragma once

#include <cstdint>

#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// Gathers several inputs into one event that says which input was used: a
// link to doChannel carries the input number as its index, and doChannel
// fires onIndex with that number as an integer datum. The incoming datum is
// not passed on.
class THIChanelToIndex {
 public:
  std::int32_t Count = 0;  // the number of inputs; changes nothing here
  Link onIndex;

  void doChannel(TData& d, std::uint16_t index);
};
