#include "core/decimal_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace decimal {
namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The number's sign, digits and exponent in text that strtod reads the same in every locale: no
// decimal point, whose form the locale decides ("-12.5e3" becomes "-125e2").
std::string without_point(std::string_view text)
{
    std::string out;
    long long shift = 0;
    bool after_point = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        out += text[i++];
    for (; i < text.size() && (is_digit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            after_point = true;
            continue;
        }
        out += text[i];
        if (after_point)
            --shift;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
        exponent = std::strtoll(std::string(text.substr(i + 1)).c_str(), nullptr, 10);
    return out + "e" + std::to_string(exponent + shift);
}

bool has_nonzero_digit(std::string_view text)
{
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

}  // namespace

namespace portable {

std::optional<double> read(std::string_view text)
{
    const double value = std::strtod(without_point(text).c_str(), nullptr);
    // Out of range as from_chars has it: an overflow, or a number that is not zero reading as zero.
    if (std::isinf(value) || (value == 0.0 && has_nonzero_digit(text)))
        return std::nullopt;
    return value;
}

std::string scientific(double value, int precision)
{
    if (precision < 0) {
        // The shortest: the first precision whose digits read back to the value. A double needs
        // at most 17 significant digits.
        for (int p = 0; p < 16; ++p) {
            const std::string text = scientific(value, p);
            if (read(text) == value)
                return text;
        }
        return scientific(value, 16);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    // The same text as to_chars: the point whatever the locale's separator.
    std::string out;
    bool point_written = false;
    for (const char* p = buffer; *p != '\0'; ++p) {
        if (*p == 'e') {
            out += p;
            break;
        }
        if (is_digit(*p) || *p == '-') {
            out += *p;
        } else if (!point_written) {
            out += '.';
            point_written = true;
        }
    }
    return out;
}

double rounded(double value, int decimals)
{
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (length < 0 || length >= static_cast<int>(sizeof buffer))
        return value;
    // snprintf writes the locale's separator: every character that is not a digit or the sign
    // is that separator.
    std::string text;
    for (const char* p = buffer; *p != '\0'; ++p)
        text += is_digit(*p) || *p == '-' ? *p : '.';
    return read(text).value_or(value);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::optional<double> read(std::string_view text)
{
    // from_chars takes no plus sign; the readers of this project never pass one.
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}

std::string scientific(double value, int precision)
{
    char buffer[64];
    const auto result = precision < 0
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return std::string(buffer, result.ptr);
}

double rounded(double value, int decimals)
{
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return value;
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

bool standard_library_converts()
{
    return true;
}

#else

std::optional<double> read(std::string_view text)
{
    return portable::read(text);
}

std::string scientific(double value, int precision)
{
    return portable::scientific(value, precision);
}

double rounded(double value, int decimals)
{
    return portable::rounded(value, decimals);
}

bool standard_library_converts()
{
    return false;
}

#endif

}  // namespace decimal
