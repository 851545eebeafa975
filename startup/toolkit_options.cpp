/*
 * Finds an option by exact, case-sensitive name, scanning the table in order.
 */
#include "startup/toolkit_options.h"

const ToolkitOption* find_toolkit_option(std::string_view name)
{
    for (const ToolkitOption& option : toolkit_options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}
