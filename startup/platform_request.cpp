/*
 * Walks the arguments in the toolkit's own order to find the platform they name; the program's
 * name at index 0 is skipped.
 */
#include "startup/platform_request.h"

#include "startup/toolkit_options.h"

#include <string_view>

PlatformRequest PlatformRequest::read(std::span<const std::string> arguments)
{
    PlatformRequest request;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        if (word.starts_with("--"))
            word.remove_prefix(1);
        if (!word.starts_with('-') || i + 1 == arguments.size())
            continue;
        const ToolkitOption* option = find_toolkit_option(word.substr(1));
        if (option == nullptr || !option->read_at_platform_start)
            continue;
        // Taking the value here keeps it from being read as an option: "-platform -display x"
        // yields "-display". A later -platform overwrites an earlier one.
        const QString value = QString::fromLocal8Bit(arguments[++i]);
        if (option->name == "platform")
            request.platform_argument = value;
    }
    return request;
}
