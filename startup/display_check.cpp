#include "startup/display_check.h"

std::optional<Exit> missing_display([[maybe_unused]] const PlatformRequest& platform)
{
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    if (platform.platform_argument || platform.display_argument || !platform.platform_variable.isEmpty()
        || !platform.x_display_variable.isEmpty()
        || !platform.wayland_display_variable.value_or(QString()).isEmpty())
        return std::nullopt;
    return Exit::error(1,
                       QStringLiteral("the game needs a graphical display, but none is set "
                                      "(DISPLAY or WAYLAND_DISPLAY): start it from a desktop session."));
#endif
}
