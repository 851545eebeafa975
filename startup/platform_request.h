#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

// The platform the command line names, as the toolkit reads it from the arguments it is handed
// while it picks its platform (the last -platform; see ToolkitOption): the one thing a failed
// start's line needs besides what the toolkit says, since a platform named there that does not
// exist is a usage error.
struct PlatformRequest {
    std::optional<QString> platform_argument;

    // From the arguments for the application object (the program's name first).
    static PlatformRequest read(std::span<const std::string> arguments);
};
