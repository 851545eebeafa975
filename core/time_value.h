#pragma once

#include <string>
#include <string_view>

// The time value: seconds left, held as a double, read from and written as decimal text.
// Both directions ignore the process locale: the decimal separator is always the point.

// Reads the number at the start of `text`: leading blanks, an optional sign, digits with at
// most one point, an optional exponent (E or e, optional sign, digits). The full-width digits,
// sign, point and ideographic space that East Asian input methods type, and Arabic-Indic
// digits, read as their ASCII forms. Reading stops at the
// first character that cannot continue the number; a text without a leading number reads
// as 0. A number beyond the range of a double reads as the largest finite double of its
// sign; one too small to represent reads as 0.
double read_time_value(std::string_view text);

// Like read_time_value, but true only when the whole text (blanks around it allowed) is one
// number; `value` is set then.
bool read_whole_number_text(std::string_view text, double& value);

// `time` minus a whole number of seconds, rounded to 15 significant digits at the scale of
// the operands, as decimal arithmetic would give it: a custom 10.1 counts down as 9.1, 8.1,
// ... 0.1 and not as 0.0999999999999996, the binary representation error of 10.1.
double subtract_seconds(double time, double seconds);

// Writes a finite value: whole values below 10^15 as plain whole numbers; others rounded to
// 15 significant digits (fewer for a subnormal value: the shortest text that reads back to
// it) without trailing zeros, in plain decimal notation from 10^-5 up to
// 10^15 and in E notation ("1.5E+20", "1E-7") beyond, where plain text would run to
// hundreds of digits. A value that is not finite is written as "0": the time display never
// shows "inf" or "nan".
std::string time_value_text(double value);
