#pragma once

#include <string_view>

// The test option's password, as the build sets it (TEST_OPTION_PASSWORD, a whole number):
// the one definition that the program and its tests read.
std::string_view test_option_password();

// True when the entry, blanks around it allowed, is one number equal to the password. An
// entry that is not a number (letters, empty, Cancel) is wrong.
bool test_password_ok(std::string_view entry);
