#pragma once

// Who the program is to the desktop. The id names the menu entry (desktop file), the AppStream
// component and the icon; Wayland compositors find the icon through it. The ASCII name is the
// executable's, the application name and so the X11 window class that the menu entry's
// StartupWMClass matches. The files in desktop/ spell the same names; a test keeps them equal.
namespace app_identity {

inline constexpr char id[] = "org.zhaobutong.SpotTheDifference";
inline constexpr char name[] = "spot-the-difference";
extern const char* const version;  // the CMake project version

}  // namespace app_identity

// Gives the application object the names above. The display name "找不同" stays in the menu
// entry and the AppStream data: given to the toolkit it would be appended to every window's
// caption on X11.
void apply_app_identity();
