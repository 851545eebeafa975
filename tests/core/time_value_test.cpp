#include "time_value.h"
#include <gtest/gtest.h>
TEST(TimeValue, Smoke) { EXPECT_EQ(time_value_text(read_time_value("12.5")), "12.5"); }
