#pragma once

#include <string_view>

// The test-option password check: true when the entry, blanks around it allowed, is one
// number equal to the password. An entry that is not a number (letters, empty, Cancel) is
// wrong. The password itself is a build setting, not part of the source.
bool test_password_ok(std::string_view entry);
