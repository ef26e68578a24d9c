#pragma once

#include <string>

// The text of a double: the fewest significant digits that read back as the
// same double (of two such texts, the nearer to the value; of two equally
// near, the one ending in an even digit), written plainly ("0.001", "123456")
// or with an exponent ("1e-04", "1.5e+300"), whichever is shorter, plainly on
// a tie; a whole number written plainly shows its exact digits. Negative
// values and -0 begin with "-"; the infinities are "inf" and "-inf", NaN is
// "nan" or "-nan" after its sign bit.
std::string RealText(double value);
