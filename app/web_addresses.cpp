#include "app/web_addresses.h"

const std::string_view kSiteAddress = OLTERO_SITE_ADDRESS;
