#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/context.h"
#include "elements/main_form.h"
#include "elements/toolkit/memory/memory_toolkit.h"

// A main window over the in-memory toolkit, with the scheme's shared state.
// The toolkit is declared first so that it outlives every control.
struct ElementFixture : ::testing::Test {
  tk::MemoryToolkit toolkit;
  EventSwitch events;
  TInitMan initMan;
  ElementContext ctx{toolkit, events, initMan};
  THIMainForm form{ctx};

  static tk::MemoryControl& Of(THIWin& element) { return tk::MemoryToolkit::Of(element.Control()); }

  // Joins `link` to a recorder of every datum fired along it.
  void Record(Link& link, std::vector<TData>& fired) {
    link.Join(events, [&fired](TData& d, std::uint16_t) { fired.push_back(d); }, 0);
  }
  // Joins a data point to a supplier of a fixed datum.
  void Supply(Link& point, TData value) {
    point.Join(events, [value](TData& d, std::uint16_t) { d = value; }, 0);
  }
};
