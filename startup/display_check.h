#pragma once

#include "startup/exit.h"
#include "startup/platform_request.h"

#include <optional>

// Whether the toolkit has somewhere to open windows: an X or Wayland display named in the
// environment or on the command line, or a platform chosen. Without one the toolkit would only
// fail to reach its default display, so this says what is missing before it is started: the
// end of the program, status 1. Windows' own platform always has the desktop to open windows on.
std::optional<Exit> missing_display(const PlatformRequest& request);
