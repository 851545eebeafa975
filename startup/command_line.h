#pragma once

#include "startup/exit.h"
#include "startup/platform_request.h"
#include "startup/toolkit_arguments.h"

#include <variant>

// What the application object is to be given, and the platform that names.
struct ToolkitStart {
    ToolkitArguments arguments;
    PlatformRequest request;
};

// The command line, read once, before the window system is reached, so that the program's own
// options work without a display. --help and --version end the program with status 0. An
// unknown option, a missing value or an argument is a usage error (status 2). Otherwise the
// toolkit's own options (-platform, -display, -style, ...) are handed on. This reader accepts
// each as -name value, --name value, -name=value or --name=value, and hands it on as -name
// value, the one spelling the toolkit reads for all of them.
std::variant<Exit, ToolkitStart> read_command_line(int argc, char** argv);
