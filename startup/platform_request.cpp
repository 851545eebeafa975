#include "startup/platform_request.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

std::optional<QString> variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

}  // namespace

PlatformRequest PlatformRequest::read(int argc, const char* const* argv)
{
    PlatformRequest request;
    // The options whose value the application object takes, so that a value that looks like
    // -platform is not read as one, as the toolkit does not.
    constexpr std::string_view taking_a_value[] = {"-platformpluginpath", "-platformtheme",
                                                   "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        const bool has_value = i + 1 < argc && argv[i + 1] != nullptr;
        if (argument == "-platform" && has_value)
            request.platform_argument = QString::fromLocal8Bit(argv[++i]);
        else if (argument == "-display" && has_value)
            request.display_argument = QString::fromLocal8Bit(argv[++i]);
        else if (has_value
                 && std::find(std::begin(taking_a_value), std::end(taking_a_value), argument)
                     != std::end(taking_a_value))
            ++i;
    }
    request.platform_variable = qEnvironmentVariable("QT_QPA_PLATFORM");
    request.wayland_display_variable = variable("WAYLAND_DISPLAY");
    request.runtime_directory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return request;
}
