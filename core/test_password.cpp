#include "test_password.h"

#include "time_value.h"

#ifndef TEST_OPTION_PASSWORD
#error "TEST_OPTION_PASSWORD must be set by the build"
#endif

bool test_password_ok(std::string_view entry)
{
    double value = 0;
    return read_whole_number_text(entry, value) && value == TEST_OPTION_PASSWORD;
}
