#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exception.h"
#include "base/fault_texts.h"
#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk {

// A text of at most `Capacity` characters held in place, for the report of a
// fault, which must not need memory: what does not fit is cut off.
template <std::size_t Capacity>
class FixedText {
 public:
  FixedText& operator<<(std::string_view part) {
    std::size_t count = std::min(part.size(), Capacity - length_);
    std::copy_n(part.data(), count, text_ + length_);
    length_ += count;
    return *this;
  }
  template <std::size_t PartCapacity>
  FixedText& operator<<(const FixedText<PartCapacity>& part) {
    return *this << part.View();
  }
  std::string_view View() const { return {text_, length_}; }

 private:
  char text_[Capacity];
  std::size_t length_ = 0;
};

// The longest text of an error box: room for a module's full path and the
// message of any fault.
inline constexpr std::size_t kFaultTextCapacity = 2048;
using FaultText = FixedText<kFaultTextCapacity>;

// Upper-case hexadecimal digits of a value, at least `minDigits` of them.
FixedText<2 * sizeof(std::uintmax_t)> HexText(std::uintmax_t value, int minDigits);

// The text of the error box: "Exception %s in module %s at %p.\n%s%s" with the
// class name, the module's full path, the offset as eight upper-case
// hexadecimal digits, the message and nothing.
FaultText ErrorBoxText(std::string_view className, const CodePlace& place,
                       std::string_view message);

// Whether an error box is up just now.
bool ErrorBoxUp();

// The report of a fault: the error box (no owner, no caption, task-modal, the
// error icon) with the message and the place of the code address, or the
// fixed text if finding the place runs out of memory; then the process ends
// with exit code 1 unless the fault is recoverable. The report itself needs
// no memory, and nothing escapes it but what Terminate throws.
void ReportFault(Toolkit& toolkit, Services& services, std::string_view message,
                 const void* address, bool recoverable);
// The report of a fault that escaped an event handler.
void ReportFault(Toolkit& toolkit, Services& services, const Exception& fault);

// Runs a handler at the boundary between the window system and the elements:
// whatever escapes the handler is reported. Only what Terminate throws in
// services that cannot end the process (the in-memory ones) passes it.
template <class Handler>
void RunGuarded(Toolkit& toolkit, Services& services, Handler&& handler);

}  // namespace tk

#include "toolkit/fault_inl.h"
