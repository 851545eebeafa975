#pragma once

// Who the program is to the desktop. The id names the menu entry (desktop file), the AppStream
// component and the icon; Wayland compositors find the icon through it. The ASCII name is the
// executable's, the application name and so the X11 window class that the menu entry's
// StartupWMClass matches; every line the program writes of its own starts with it. All three
// come from the top CMakeLists.txt, which also writes them into the files of desktop/.
namespace app_identity {

extern const char* const id;
extern const char* const name;
extern const char* const version;

}  // namespace app_identity
