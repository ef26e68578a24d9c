/*
 * Checks that a negative integer datum becomes decimal text with its sign.
 */
#include <gtest/gtest.h>

#include "elements/data.h"

TEST(DataSmoke, IntegerText) { EXPECT_EQ(ToText(TData::Int(-5)), "-5"); }
