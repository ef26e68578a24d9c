#include "conversion/radix.h"

std::int32_t ParseDecimal(std::string_view) { return 0; }
