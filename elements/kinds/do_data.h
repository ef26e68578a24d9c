#pragma once

#include <cstdint>

#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// Pushes a value on command. doData makes the incoming datum null (dropping
// its chain), puts the value into it (Data pulled if linked; otherwise a copy
// of the element's own datum if that is not null; otherwise it stays null)
// and fires onData with that same datum record as the last step.
class THIDoData {
 public:
  TData OwnData;  // the element's own datum, used when Data is unlinked
  Link Data;
  Link onData;

  void doData(TData& d, std::uint16_t index);
};
