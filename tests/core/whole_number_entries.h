#pragma once

#include "core/test_password.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Texts typed where the whole text must be one number (the password prompt), each with the
// number it reads as, or none where the text holds anything but one number and blanks. Most are
// built from the configured password, so that the table holds for any setting.
struct WholeNumberEntry {
    const char* name;
    std::string entry;
    std::optional<double> number;
    friend std::ostream& operator<<(std::ostream& out, const WholeNumberEntry& e)
    {
        out << '"' << e.entry << '"';
        return e.number ? out << " reads as " << *e.number : out << " is not one number";
    }
};

// The configured password as a number: it is all ASCII digits.
inline double password_number()
{
    double value = 0;
    for (const char digit : test_option_password())
        value = value * 10 + (digit - '0');
    return value;
}

namespace whole_number_detail {

// The digits of `ascii` as a full-width or Arabic-Indic input method types them.
inline std::string digits_from(std::string_view ascii, const char* const (&zero_to_nine)[10])
{
    std::string out;
    for (char c : ascii)
        out += c >= '0' && c <= '9' ? zero_to_nine[c - '0'] : std::string(1, c);
    return out;
}

inline constexpr const char* full_width[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
inline constexpr const char* arabic_indic[10] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};

}  // namespace whole_number_detail

inline std::vector<WholeNumberEntry> whole_number_entries()
{
    using whole_number_detail::arabic_indic;
    using whole_number_detail::digits_from;
    using whole_number_detail::full_width;
    const std::string p(test_option_password());
    const double n = password_number();
    const std::optional<double> none;
    return {
        {"full_width", digits_from(p, full_width), n},
        {"full_width_in_ideographic_spaces", "\u3000" + digits_from(p, full_width) + "\u3000", n},
        {"full_width_point", digits_from(p, full_width) + "．０", n},
        {"full_width_minus", "－" + digits_from(p, full_width), -n},
        {"arabic_indic", digits_from(p, arabic_indic), n},
        {"exact", p, n},
        {"blanks_around", " " + p + " ", n},
        {"decimal_point", p + ".0", n},
        {"exponent", p + "0e-1", n},
        {"leading_zero", "0" + p, n},
        {"other_number", p + "1", n * 10 + 1},
        {"negative", "-" + p, -n},
        {"empty_or_cancel", "", none},
        {"blank_only", " ", none},
        {"letters", "abc", none},
        {"letters_after", p + "abc", none},
        {"blank_inside", p.substr(0, 1) + " " + p.substr(1) + "0", none},
        {"point_only", ".", none},
        {"minus_only", "-", none},
        // The same texts around one fixed number, whatever the password.
        {"fixed_blanks_around", " 7095 ", 7095},
        {"fixed_decimal_point", "7095.0", 7095},
        {"fixed_full_width_in_ideographic_spaces", "\u3000７０９５\u3000", 7095},
        {"fixed_letter_after", "7095x", none},
        {"fixed_blank_inside", "70 95", none},
        {"fixed_full_width_letter_after", "７０９５ｘ", none},
    };
}
