#pragma once

#include <string>

#include "elements/exception.h"
#include "elements/toolkit/toolkit.h"

namespace tk {

// The text of the error box: "Exception %s in module %s at %p.\n%s%s" with the
// class name, the module's full path, the offset as eight upper-case
// hexadecimal digits, the message and nothing.
std::string ErrorBoxText(const std::string& className, const CodePlace& place,
                         const std::string& message);

// Shows the error box for a fault that escaped an event handler (no owner, no
// caption, task-modal, the error icon), then ends the process with exit code
// 1 unless the fault is recoverable.
void ReportFault(Toolkit& toolkit, const Exception& fault);

// Runs a handler at the boundary between the window system and the elements:
// whatever escapes the handler is reported. Only what Terminate throws in a
// toolkit that cannot end the process (the in-memory one) passes it.
template <class Handler>
void RunGuarded(Toolkit& toolkit, Handler&& handler);

}  // namespace tk

#include "elements/toolkit/fault_inl.h"
