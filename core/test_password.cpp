#include "core/test_password.h"

#include "core/time_value.h"

#include "build_settings.h"

std::string_view test_option_password()
{
    return build_settings::test_option_password;
}

bool test_password_ok(std::string_view entry)
{
    // The setting is text, read like an entry: as a C++ literal a leading zero would make
    // it octal.
    double password = 0;
    double value = 0;
    return read_whole_number_text(test_option_password(), password) && read_whole_number_text(entry, value)
        && value == password;
}
