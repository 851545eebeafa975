#include "core/time_value.h"

#include "core/decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading number of a text, split into its parts, before any conversion.
struct NumberText {
    bool found = false;  // at least one mantissa digit
    bool negative = false;
    std::string int_digits;
    std::string frac_digits;
    long long exponent = 0;  // saturated: far beyond any double's range already
    std::size_t end = 0;     // index just past the number
};

// The text with the full-width digits, sign, point and ideographic space of East Asian input
// methods, and the Arabic-Indic digits, replaced by their ASCII forms; all else unchanged.
std::string ascii_number_forms(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const std::size_t left = text.size() - i;
        if (left >= 3 && byte(0) == 0xEF && byte(1) == 0xBC) {
            const unsigned char c = byte(2);  // U+FF00 + (c - 0x80)
            if (c >= 0x90 && c <= 0x99) {
                out += static_cast<char>('0' + (c - 0x90));
                i += 2;
                continue;
            }
            if (c == 0x8B || c == 0x8D || c == 0x8E) {
                out += c == 0x8B ? '+' : c == 0x8D ? '-' : '.';
                i += 2;
                continue;
            }
        }
        if (left >= 3 && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000
            out += ' ';
            i += 2;
            continue;
        }
        if (left >= 2
            && ((byte(0) == 0xD9 && byte(1) >= 0xA0 && byte(1) <= 0xA9)         // U+0660..
                || (byte(0) == 0xDB && byte(1) >= 0xB0 && byte(1) <= 0xB9))) {  // U+06F0..
            out += static_cast<char>('0' + (byte(1) & 0x0F));
            i += 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

NumberText scan_number(std::string_view text)
{
    NumberText n;
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && is_digit(text[i]))
        n.int_digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i]))
            n.frac_digits += text[i++];
    }
    n.found = !n.int_digits.empty() || !n.frac_digits.empty();
    if (!n.found)
        return n;
    n.end = i;
    // The exponent counts only when digits follow it: "1e" and "1e+" read as 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exp_negative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && is_digit(text[j])) {
            long long e = 0;
            while (j < text.size() && is_digit(text[j])) {
                if (e < 1'000'000'000)
                    e = e * 10 + (text[j] - '0');
                ++j;
            }
            n.exponent = exp_negative ? -e : e;
            n.end = j;
        }
    }
    return n;
}

double to_double(const NumberText& n)
{
    // Drop leading zeros so that a long run of them cannot push the mantissa out of range.
    std::string digits = n.int_digits + n.frac_digits;
    long long exponent = n.exponent - static_cast<long long>(n.frac_digits.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;
    digits.erase(0, first);

    const std::optional<double> parsed = decimal::read(digits + "e" + std::to_string(exponent));
    double value = parsed.value_or(0.0);
    if (!parsed) {
        // Decimal exponent of the first significant digit tells overflow from underflow.
        const long long magnitude = exponent + static_cast<long long>(digits.size()) - 1;
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return n.negative ? -value : value;
}

// A finite non-zero value in scientific form, split into its significant digits (no trailing
// zeros) and the decimal exponent of the first one. precision: digits after the first, or -1
// for the shortest form that reads back to the value.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};

ScientificDigits scientific_digits(double value, int precision)
{
    const std::string sci = decimal::scientific(value, precision);
    const std::size_t e_pos = sci.find('e');
    ScientificDigits out;
    for (std::size_t i = 0; i < e_pos; ++i) {
        if (is_digit(sci[i]))
            out.digits += sci[i];
    }
    out.exponent = std::atoi(sci.c_str() + e_pos + 1);
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

}  // namespace

double read_time_value(std::string_view entry)
{
    const NumberText n = scan_number(ascii_number_forms(entry));
    if (!n.found)
        return 0.0;
    const double value = to_double(n);
    return value == 0.0 ? 0.0 : value;  // no negative zero
}

bool read_whole_number_text(std::string_view entry, double& value)
{
    const std::string text = ascii_number_forms(entry);
    const NumberText n = scan_number(text);
    if (!n.found)
        return false;
    for (std::size_t i = n.end; i < text.size(); ++i) {
        if (!is_blank(text[i]))
            return false;
    }
    value = to_double(n);
    return true;
}

double subtract_seconds(double time, double seconds)
{
    const double result = time - seconds;
    const double scale = std::max(std::fabs(time), std::fabs(seconds));
    if (result == 0.0 || scale == 0.0 || !std::isfinite(result))
        return result == 0.0 ? 0.0 : result;
    const int decimals = 14 - static_cast<int>(std::floor(std::log10(scale)));
    if (decimals <= 0 || decimals > 300)
        return result;
    const double rounded = decimal::rounded(result, decimals);
    return rounded == 0.0 ? 0.0 : rounded;
}

std::string time_value_text(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return "0";
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));

    // 15 significant digits: d.dddddddddddddde±x, rounded by to_chars, not by the locale. A
    // subnormal value holds fewer digits than that: where its shortest text that reads back
    // to it is shorter, that is written, since 15 digits would invent the rest.
    const bool negative = value < 0;
    ScientificDigits sci = scientific_digits(value, 14);
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        const ScientificDigits shortest = scientific_digits(value, -1);
        if (shortest.digits.size() < sci.digits.size())
            sci = shortest;
    }
    const std::string& digits = sci.digits;
    const int exponent = sci.exponent;

    std::string text = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        // Appended piece by piece: gcc 12 at -O3 warns falsely (-Wrestrict) on "." + string.
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        text += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= int_len) {
            text += digits;
            text.append(int_len - digits.size(), '0');
        } else {
            text.append(digits, 0, int_len);
            text += '.';
            text.append(digits, int_len);
        }
    }
    return text;
}
