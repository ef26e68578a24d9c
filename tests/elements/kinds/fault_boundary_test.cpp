// A fault that escapes an element's event handler, reported where the
// window system called in.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/exception.h"
#include "elements/kinds/button.h"
#include "tests/elements/kinds/element_fixture.h"

namespace {

using FaultReport = ElementFixture;

// A press whose handler throws: what the box says, and whether the process ends.
TEST_F(FaultReport, AFaultEscapingAClickIsReportedOnce) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::string message;
    bool ends;
    bool placedAtTheBoundary;  // carries no address, so the boundary gives one
  };
  const Case cases[] = {
      {"recoverable", [] { throw Exception("Division by zero", nullptr, true); },
       "Division by zero", false, false},
      {"fatal", [] { throw Exception("Integer overflow"); }, "Integer overflow", true, false},
      {"standard exception", [] { throw std::runtime_error("Range check error"); },
       "Range check error", true, true},
      {"foreign object", [] { throw 42; }, "External exception", true, true},
  };
  THIButton button(ctx, &form);
  button.Init();
  events.TurnOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toolkit.messageBoxes.clear();
    button.onClick.Join(events, [&c](TData&, std::uint16_t) { c.raise(); }, 0);
    bool ended = false;
    try {
      toolkit.Click(button.Control());
    } catch (const tk::MemoryToolkit::Terminated& end) {
      ended = true;
      EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(ended, c.ends);
    ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
    const std::string& text = toolkit.messageBoxes[0].text;
    EXPECT_EQ(text.substr(text.find('\n') + 1), c.message);
    EXPECT_EQ(toolkit.locatedAddresses.back() != nullptr, c.placedAtTheBoundary);
  }
}

}  // namespace
