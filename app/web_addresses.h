#pragma once

#include <string_view>

// The root of the developers' web site, fixed when the program is built;
// it ends with "/".
extern const std::string_view kSiteAddress;
