#pragma once

// Whether the toolkit has somewhere to open windows: an X or Wayland display named in the
// environment, or a platform chosen through QT_QPA_PLATFORM or the -platform option. Without
// one the toolkit aborts with advice about reinstalling; the program says what is wrong
// instead.
bool display_available(int argc, char** argv);

// The one line that tells the player why the game did not start.
const char* no_display_message();
