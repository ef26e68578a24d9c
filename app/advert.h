#pragma once

#include <cstdint>
#include <string>

#include "elements/data.h"
#include "elements/toolkit/toolkit.h"

// The number, 0 to 99, of the advertising page for a clock reading in
// milliseconds since midnight (UTC): one step of the run time's linear
// congruential generator seeded with the reading, scaled to 0..99 and
// rounded half to even.
int AdvertPageNumber(std::uint32_t millisecondsSinceMidnight);

// The address of the advertising page with that number on the developers'
// site.
std::string AdvertAddress(int pageNumber);

// Opens one of the developers' advertising pages, picked by the time of day
// of the press, in the user's browser.
class THIInlineCode_D7B6D4 {
 public:
  explicit THIInlineCode_D7B6D4(tk::Toolkit& toolkit) : toolkit_(toolkit) {}

  // Ignores the datum and the link index.
  void doAdvert(TData& d, std::uint16_t index);

 private:
  tk::Toolkit& toolkit_;
};
