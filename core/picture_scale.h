#pragma once

#include <string>
#include <string_view>

// Every picture also comes painted at twice its size, for screens whose device pixel ratio is
// above 1: "level1_left.jpg" has "level1_left@2x.jpg" beside it.
inline constexpr int double_scale = 2;

inline std::string double_size_name(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t stem = dot == std::string_view::npos ? name.size() : dot;
    return std::string(name.substr(0, stem)) + "@2x" + std::string(name.substr(stem));
}
