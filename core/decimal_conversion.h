#pragma once

#include <optional>
#include <string>
#include <string_view>

// Exact conversions between decimal text and double, whatever the process locale. The standard
// library's floating-point from_chars and to_chars do them where the library has them; where it
// has not (emscripten's libc++ for the browser build), the portable functions do the same work
// with strtod and snprintf, giving the same results. Both sets are built everywhere, so that the
// desktop tests and the fuzz target can compare them.
namespace decimal {

// The value of `text`: an optional minus sign, digits with at most one point, an optional
// exponent (e, optional sign, digits), and nothing else; correctly rounded. Empty when it lies
// beyond the range of a double or is too small for one (not zero, yet it would read as zero).
std::optional<double> read(std::string_view text);

// A finite value in scientific form, "d.ddde+x" or "-de-x": `precision` digits after the first,
// correctly rounded, or the fewest digits that read back to the value when `precision` is
// negative.
std::string scientific(double value, int precision);

// A finite value rounded to `decimals` digits after the point, as decimal arithmetic would.
double rounded(double value, int decimals);

namespace portable {
std::optional<double> read(std::string_view text);
std::string scientific(double value, int precision);
double rounded(double value, int decimals);
}  // namespace portable

// True where read, scientific and rounded are the standard library's own.
bool standard_library_converts();

}  // namespace decimal
