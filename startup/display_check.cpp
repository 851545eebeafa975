/*
 * Judges from the request alone whether a display was named; nothing is contacted.
 */
#include "startup/display_check.h"

std::optional<Exit> missing_display([[maybe_unused]] const PlatformRequest& request)
{
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    // value_or() folds an unset Wayland variable into an empty one: neither names a display. A
    // -platform argument counts even with an empty value.
    if (request.platform_argument || request.display_argument || !request.platform_variable.isEmpty()
        || !request.x_display_variable.isEmpty()
        || !request.wayland_display_variable.value_or(QString()).isEmpty())
        return std::nullopt;
    return Exit::error(1,
                       QStringLiteral("the game needs a graphical display, but none is set "
                                      "(DISPLAY or WAYLAND_DISPLAY): start it from a desktop session."));
#endif
}
