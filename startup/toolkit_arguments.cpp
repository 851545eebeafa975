/*
 * Owns the argument strings and builds the null-terminated pointer array over them.
 */
#include "startup/toolkit_arguments.h"

#include <utility>

ToolkitArguments::ToolkitArguments(std::vector<std::string> arguments)
    : arguments_(std::move(arguments))
    , count_(static_cast<int>(arguments_.size()))
{
    pointers_.reserve(arguments_.size() + 1);
    // Growing arguments_ after this could leave these pointers dangling.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
}
