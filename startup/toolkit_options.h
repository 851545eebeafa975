#pragma once

#include <string_view>

// An option that the toolkit reads for itself (QGuiApplication, QApplication, the X11
// platform). The command line accepts each in every spelling, hides it from --help and hands
// it on to the application object.
struct ToolkitOption {
    std::string_view name;  // without its dash
    bool takes_value;
    // Read when the toolkit picks its platform. At that point each of these takes the next
    // word as its value, whatever it looks like. Every other word is passed over on its own,
    // so another option's value can read as one of these.
    bool read_at_platform_start;
};

// A table aligned by hand.
// clang-format off
inline constexpr ToolkitOption toolkit_options[] = {
//   name                   takes_value  read_at_platform_start
    {"platform",             true,        true},
    {"platformpluginpath",   true,        true},
    {"platformtheme",        true,        true},
    {"plugin",               true,        false},
    {"qwindowgeometry",      true,        true},
    {"qwindowicon",          true,        true},
    {"qwindowtitle",         true,        true},
    {"session",              true,        false},
    {"reverse",              false,       false},
    {"display",              true,        true},
    {"name",                 true,        false},
    {"geometry",             true,        false},
    {"title",                true,        false},
    {"icon",                 true,        false},
    {"visual",               true,        false},
    {"style",                true,        false},
    {"stylesheet",           true,        false},
    {"widgetcount",          false,       false},
    {"nograb",               false,       false},
    {"dograb",               false,       false},
    {"sync",                 false,       false},
    {"testability",          false,       false},
    {"qmljsdebugger",        true,        false},
};
// clang-format on

// The option of that name, or null when the toolkit has none.
const ToolkitOption* find_toolkit_option(std::string_view name);
