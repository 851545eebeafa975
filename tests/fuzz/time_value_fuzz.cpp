// Fuzz target for the time value's reader and writer: no crash, no sanitizer report, the text
// form of whatever was read reads back to the same text, and the portable decimal conversions
// (the browser build's) give what the standard library's give.
//
// The input is the text typed into the time field. If it holds a line break, the text after
// the first one is a second value, subtracted from the first as the countdown does; otherwise
// the countdown's own steps (1 and 5 seconds) are subtracted.

#include "core/decimal_conversion.h"
#include "core/time_value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, std::string_view input, const std::string& detail)
{
    std::fprintf(stderr, "time_value_fuzz: %s\n  input: \"%.*s\"\n  %s\n", what,
                 static_cast<int>(input.size()), input.data(), detail.c_str());
    std::abort();
}

// The value's text reads back to the same text and is itself one whole number text.
void check_text_form(double value, std::string_view input)
{
    const std::string text = time_value_text(value);
    const double again = read_time_value(text);
    const std::string text_again = time_value_text(again);
    if (text_again != text)
        fail("text form does not read back to itself", input, text + " -> " + text_again);
    double whole = 0;
    if (!read_whole_number_text(text, whole) || whole != again)
        fail("text form is not one whole number text", input, text);
}

void check_subtraction(double time, double seconds, std::string_view input)
{
    const double result = subtract_seconds(time, seconds);
    const double exact = time - seconds;
    if (std::isfinite(exact)) {
        // Rounded to 15 significant digits at the scale of the operands, never further.
        const double scale = std::fmax(std::fabs(time), std::fabs(seconds));
        if (!std::isfinite(result) || std::fabs(result - exact) > 1e-14 * scale)
            fail("subtraction strays from the difference", input,
                 time_value_text(time) + " - " + time_value_text(seconds) + " = " + time_value_text(result));
    }
    if (result == 0 && std::signbit(result))
        fail("subtraction gives negative zero", input, "");
    if (std::isfinite(result))
        check_text_form(result, input);
}

// The value and the operations the time value does with it, through both sets of conversions.
void check_portable_conversions(double value, std::string_view input)
{
    const char* const differs = "portable conversion differs from the standard one";
    for (const int precision : {-1, 14}) {
        const std::string standard = decimal::scientific(value, precision);
        const std::string portable = decimal::portable::scientific(value, precision);
        if (portable != standard)
            fail(differs, input, standard + " vs " + portable);
        if (decimal::portable::read(standard) != decimal::read(standard))
            fail(differs, input, "reading " + standard);
    }
    if (std::fabs(value) < 1e14 && value != 0) {
        const int decimals = 14 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
        if (decimals > 0 && decimals <= 300
            && decimal::portable::rounded(value, decimals) != decimal::rounded(value, decimals))
            fail(differs, input, "rounding " + decimal::scientific(value, -1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const double value = read_time_value(input);
    if (!std::isfinite(value))
        fail("read gives a value that is not finite", input, "");
    if (value == 0 && std::signbit(value))
        fail("read gives negative zero", input, "");
    check_text_form(value, input);
    check_portable_conversions(value, input);

    double whole = 0;
    if (read_whole_number_text(input, whole) && whole != value)
        fail("whole-text read differs from the plain read", input,
             time_value_text(whole) + " vs " + time_value_text(value));

    const std::size_t line_break = input.find('\n');
    if (line_break != std::string_view::npos) {
        const std::string_view first = input.substr(0, line_break);
        check_subtraction(read_time_value(first), read_time_value(input.substr(line_break + 1)), input);
    } else {
        check_subtraction(value, 1, input);
        check_subtraction(value, 5, input);
    }
    return 0;
}
