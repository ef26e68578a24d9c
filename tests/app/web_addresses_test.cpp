// The developers' addresses as the build configures them.

#include <gtest/gtest.h>

#include "app/web_addresses.h"

namespace {

TEST(SiteAddress, IsTheRootOfTheSite) {
  ASSERT_FALSE(kSiteAddress.empty());
  EXPECT_EQ(kSiteAddress.back(), '/');
}

}  // namespace
