#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

// What the toolkit is asked to start its platform on: the -platform and -display among the
// arguments it is handed, read as it reads them (the last of each; see ToolkitOption), and the
// environment variables that choose a platform or name a display.
struct PlatformRequest {
    std::optional<QString> platform_argument;
    std::optional<QString> display_argument;
    QString platform_variable;                        // QT_QPA_PLATFORM, empty counting as unset
    QString x_display_variable;                       // DISPLAY, empty counting as unset
    std::optional<QString> wayland_display_variable;  // WAYLAND_DISPLAY
    QString runtime_directory;                        // XDG_RUNTIME_DIR

    // From the arguments for the application object (the program's name first) and the
    // environment.
    static PlatformRequest read(std::span<const std::string> arguments);
};
