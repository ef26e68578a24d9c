#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/exception.h"
#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk {

// Upper-case hexadecimal digits of a value, at least `minDigits` of them.
std::string HexText(std::uintmax_t value, int minDigits);

// The text of the error box: "Exception %s in module %s at %p.\n%s%s" with the
// class name, the module's full path, the offset as eight upper-case
// hexadecimal digits, the message and nothing.
std::string ErrorBoxText(const std::string& className, const CodePlace& place,
                         const std::string& message);

// What the error box says when its text cannot be made for want of memory.
inline constexpr char kUnformattedFaultText[] = "Out of memory";

// Shows the error box (no owner, no caption, task-modal, the error icon)
// with the text that `formatText` makes, or the fixed text if making it runs
// out of memory, then ends the process with exit code 1 unless the fault is
// recoverable. Nothing escapes but what Terminate throws.
void ShowFaultReport(Toolkit& toolkit, Services& services,
                     const std::function<std::string()>& formatText, bool recoverable);

// Whether an error box is up just now.
bool ErrorBoxUp();

// The report of a fault that escaped an event handler.
void ReportFault(Toolkit& toolkit, Services& services, const Exception& fault);

// Runs a handler at the boundary between the window system and the elements:
// whatever escapes the handler is reported. Only what Terminate throws in
// services that cannot end the process (the in-memory ones) passes it.
template <class Handler>
void RunGuarded(Toolkit& toolkit, Services& services, Handler&& handler);

}  // namespace tk

#include "toolkit/fault_inl.h"
