#pragma once

#include "startup/toolkit_arguments.h"

#include <variant>

// The program's own options, read before the window system is reached so that they work
// without a display: --help and --version print to stdout and end the program with status 0;
// an unknown option, a missing value or an argument prints a message to stderr and ends it
// with status 2. With no display to open windows on (none in the environment, no -platform or
// -display), one line says so and the status is 1; a display or platform that is named but
// cannot be started is found out by the toolkit (see platform_start_guard.h). Returns the exit
// status when the program is to end. Otherwise returns the arguments for the application
// object: the toolkit's own options (-platform, -display, -style, ...), which this reader
// accepts as -name value, --name value, -name=value and --name=value, each written as
// -name value, the one spelling the toolkit reads for all of them.
std::variant<int, ToolkitArguments> answer_command_line(int argc, char** argv);
