#pragma once

// Who the program is to the desktop. The id names the menu entry (desktop file), the AppStream
// component and the icon; Wayland compositors find the icon through it. The ASCII name is the
// executable's, the application name and so the X11 window class that the menu entry's
// StartupWMClass matches. All three come from the top CMakeLists.txt, which also writes them
// into the files of desktop/.
namespace app_identity {

extern const char* const id;
extern const char* const name;
extern const char* const version;

}  // namespace app_identity

// Gives the application object the names above. The display name "找不同" stays in the menu
// entry and the AppStream data: given to the toolkit it would be appended to every window's
// caption on X11.
void apply_app_identity();
