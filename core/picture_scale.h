#pragma once

#include <string>
#include <string_view>

// Every picture also comes painted at twice its size, for screens whose device pixel ratio is
// above 1: "level1_left.jpg" has "level1_left@2x.jpg" beside it.
inline constexpr int double_scale = 2;

// The painting a screen at this device pixel ratio is drawn from: the picture itself up to
// ratio 1, else its twin; either is scaled to the device's size where the ratio is not its own.
inline int painting_for_ratio(double ratio)
{
    return ratio <= 1 ? 1 : double_scale;
}

// The file of picture `name` painted at scale 1 (the name itself) or double_scale (its twin).
inline std::string picture_file(std::string_view name, int scale)
{
    if (scale == 1)
        return std::string(name);
    const std::size_t dot = name.rfind('.');
    const std::size_t stem = dot == std::string_view::npos ? name.size() : dot;
    return std::string(name.substr(0, stem)) + "@2x" + std::string(name.substr(stem));
}
