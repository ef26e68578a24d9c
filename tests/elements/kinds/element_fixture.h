#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/kinds/button.h"
#include "elements/kinds/combo_box.h"
#include "elements/kinds/edit.h"
#include "elements/kinds/label.h"
#include "elements/kinds/main_form.h"
#include "elements/kinds/panel.h"
#include "elements/runtime/context.h"
#include "toolkit/memory/memory_toolkit.h"

// A main window over the in-memory toolkit, with the scheme's shared state.
// The toolkit is declared first so that it outlives every control.
struct ElementFixture : ::testing::Test {
  tk::MemoryToolkit toolkit;
  EventSwitch events;
  TInitMan initMan;
  ElementContext ctx{toolkit, toolkit, events, initMan};
  THIMainForm form{ctx};

  // The in-memory control of an element, of its kind.
  static tk::MemoryLabel& Of(THILabel& e) { return As<tk::MemoryLabel>(e); }
  static tk::MemoryEditBox& Of(THIEdit& e) { return As<tk::MemoryEditBox>(e); }
  static tk::MemoryList& Of(THIComboBox& e) { return As<tk::MemoryList>(e); }
  static tk::MemoryButton& Of(THIButton& e) { return As<tk::MemoryButton>(e); }
  static tk::MemoryPanel& Of(THIPanel& e) { return As<tk::MemoryPanel>(e); }
  static tk::MemoryMainWindow& Of(THIMainForm& e) { return As<tk::MemoryMainWindow>(e); }
  template <class Memory>
  static Memory& As(THIWin& element) {
    return dynamic_cast<Memory&>(element.Control());
  }

  // Joins `link` to a recorder of every datum fired along it.
  void Record(Link& link, std::vector<TData>& fired) {
    link.Join(events, [&fired](TData& d, std::uint16_t) { fired.push_back(d); }, 0);
  }
  // Joins a data point to a supplier of a fixed datum.
  void Supply(Link& point, TData value) {
    point.Join(events, [value](TData& d, std::uint16_t) { d = value; }, 0);
  }
};
