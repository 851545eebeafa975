/*
 * Checks the environment first, then scans the arguments for a platform option; no connection is
 * tried, so a display that is named but not running still counts.
 */
#include "app/display_check.h"

#include <cstdlib>
#include <cstring>

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool display_available(int argc, char** argv)
{
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        // The lengths 10 and 11 take in the '=', so -platformtheme does not match.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0
            || std::strncmp(argv[i], "-platform=", 10) == 0 || std::strncmp(argv[i], "--platform=", 11) == 0)
            return true;
    }
    return false;
}

const char* no_display_message()
{
    return "The game needs a graphical display, but none is set (DISPLAY or WAYLAND_DISPLAY): "
           "start it from a desktop session.";
}
