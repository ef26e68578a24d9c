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

// The processor's faults.
inline constexpr char kRangeCheckError[] = "Range check error";
inline constexpr char kInvalidFloatingPointOperation[] = "Invalid floating point operation";
inline constexpr char kFloatingPointOverflow[] = "Floating point overflow";
inline constexpr char kFloatingPointUnderflow[] = "Floating point underflow";
inline constexpr char kPrivilegedInstruction[] = "Privileged instruction";
inline constexpr char kStackOverflow[] = "Stack overflow";
// An access violation's message is made of these, the addresses and the
// module's name: "Access violation at address 0040ABCD in module
// 'oltero.exe'. Read of address 00000000" ("Write of address" for a
// write); the module part only for an address inside a loaded module.
inline constexpr char kAccessViolationAt[] = "Access violation at address";
inline constexpr char kReadOf[] = "Read of address";
inline constexpr char kWriteOf[] = "Write of address";

}  // namespace fault_text
