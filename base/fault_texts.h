#pragma once

// The English messages of the faults that the error box reports, each
// written once: for the calculator, which raises the first two itself, and
// for the fault handlers, which name what the processor or the run time
// raised.
namespace fault_text {

inline constexpr char kDivisionByZero[] = "Division by zero";
inline constexpr char kIntegerOverflow[] = "Integer overflow";
inline constexpr char kOutOfMemory[] = "Out of memory";
// Any fault that is not one of the program's own exceptions.
inline constexpr char kExternalException[] = "External exception";

}  // namespace fault_text
