#pragma once

#include <cstdint>

#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// The base converter element. In ToNumber mode it reads a digit text and a
// base and fires the integer the text stands for; in ToDigits mode (any Mode
// but ToNumber) it reads a decimal number and a base and fires the number's
// digit text in that base. Created with every field zero and every link
// unlinked; the scheme sets Mode and DefaultBase and joins the links.
class THIAnyTen {
 public:
  // The codes of Mode.
  enum ModeCode : std::int32_t { ToNumber = 0, ToDigits = 1 };

  std::uint8_t DefaultBase = 0;  // the default of the Base point
  std::int32_t Mode = ToNumber;
  Link onResult;                 // fired once per doConvert
  Link Number;                   // read as text, default ""
  Link Base;                     // read as an integer, default DefaultBase

  void doConvert(TData& d, std::uint16_t index);
};
