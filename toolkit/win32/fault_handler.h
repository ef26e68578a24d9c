#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "toolkit/fault.h"
#include "toolkit/services.h"
#include "toolkit/toolkit.h"

namespace tk::win32 {

// The module that holds a code address and the offset into it; nothing for
// an address outside every loaded module.
std::optional<CodePlace> ModulePlace(const void* address);
// The program file's full path.
std::string ProgramPath();

// Ends the process with `exitCode` at once: nothing more of it runs, neither
// the libraries' detach code nor the exit handlers, which may need what a
// fault has left broken.
[[noreturn]] void EndProcessNow(UINT exitCode);

// The message of the error box for a fault that the processor or the system
// raised: a fixed text for its code, or one made from its record; it needs no
// memory.
FaultText ProcessorFaultMessage(const EXCEPTION_RECORD& record);

// Makes every processor fault of the program's own code, and every fault
// that nothing handles, end in the error box shown through `toolkit` (with
// `services` locating the code), once,
// after which the process ends with exit code 1; if the box cannot be seen
// and answered within a few seconds of the fault, the process ends with exit
// code 1 without it. It returns once the thread that keeps that deadline has
// started and waits holding nothing, so that a fault at once after it, with
// the heap's lock or the loader's held, ends like any other.
void InstallFaultHandlers(Toolkit& toolkit, Services& services);

}  // namespace tk::win32
