#pragma once

#include <cstdint>
#include <variant>

// The calculator's four operations on two signed 32-bit integers.
enum class Operation : std::uint8_t { kAdd, kSubtract, kDivide, kMultiply };

// Why a calculation has no value: a zero divisor, or the one quotient that
// does not fit in 32 bits (-2147483648 / -1).
enum class CalculationFault : std::uint8_t { kDivisionByZero, kIntegerOverflow };

// The value of a calculation, or the fault that leaves it without one.
using Calculation = std::variant<std::int32_t, CalculationFault>;

// Addition, subtraction and multiplication wrap modulo 2^32; division
// truncates toward zero and drops the remainder.
Calculation Calculate(Operation operation, std::int32_t a, std::int32_t b);
