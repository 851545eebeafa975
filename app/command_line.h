#pragma once

#include <optional>

// The program's own options, read before the window system is reached so that they work
// without a display: --help and --version print to stdout and end the program with status 0;
// an unknown option, a missing value or an argument prints a message to stderr and ends it
// with status 2. The toolkit's own options (-platform, -display, -style, ...) are let through
// to the application object. With no display to open windows on (none in the environment,
// no -platform or -display), one line says so and the status is 1. Returns the exit status
// when the program is to end, nothing when the game is to start.
std::optional<int> answer_command_line(int argc, char** argv);
