#pragma once

#include "startup/platform_request.h"

// Watches the toolkit start its platform, from before the application object is built until
// confirm_started(). Meanwhile what the toolkit logs is held back. If the start fails, the
// toolkit's fatal message would abort the program with advice about reinstalling it; instead
// the player gets one line on stderr saying what went wrong (see platform_start_failure.h) and
// the program ends with its status at once, so that nothing of a half-built toolkit runs after
// it. If the start succeeds, what was held back goes to the message handler that was there
// before, which takes over again. One guard at a time.
class PlatformStartGuard {
public:
    // What the application object will be asked to start (see read_command_line()).
    explicit PlatformStartGuard(PlatformRequest request);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // Once the application object is built. A platform without a screen has nowhere to show a
    // window (the toolkit would abort at the first one), so that ends the program too.
    void confirm_started();
};
