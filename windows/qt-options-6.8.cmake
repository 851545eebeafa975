# Qt 6.8's options for Windows beyond qt-options.cmake. Its one style plugin holds both the
# Windows Vista style and the Windows 11 style, which draws its shadows with graphics effects
# (and they need the graphics view), names the command link button and reads the application's
# style sheet: they stay, whatever the trimmed features say.
foreach(feature graphicsview graphicseffect commandlinkbutton style_stylesheet)
    set(FEATURE_${feature} ON CACHE BOOL "" FORCE)
endforeach()
