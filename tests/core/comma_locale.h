#pragma once

#include <clocale>
#include <string>

// Switches the process to a locale whose decimal separator is a comma, for as long as it lives,
// so that a test catches conversions that follow the locale. `switched` is false where no such
// locale is installed.
class CommaLocale {
public:
    CommaLocale()
        : saved_(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                switched = true;
                break;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool switched = false;

private:
    std::string saved_;
};
