#pragma once

#include <QString>

#include <optional>

// What the toolkit is asked to start its platform on, read the way the toolkit reads it: the
// last -platform and -display on the command line (with one dash or two, the value the next
// argument, whatever it looks like), and the environment variables that choose a platform or
// name a Wayland display. To be read before the application object, which takes its own
// options out of the arguments.
struct PlatformRequest {
    std::optional<QString> platform_argument;
    std::optional<QString> display_argument;
    QString platform_variable;                        // QT_QPA_PLATFORM, empty counting as unset
    std::optional<QString> wayland_display_variable;  // WAYLAND_DISPLAY
    QString runtime_directory;                        // XDG_RUNTIME_DIR

    static PlatformRequest read(int argc, const char* const* argv);
};
