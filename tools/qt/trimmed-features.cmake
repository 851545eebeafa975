# The Qt that the game is built against on Windows and in the browser: a static Qt of Core, Gui,
# Widgets and Test, with every third-party library bundled and only the features the game and
# its tests use. Read as an initial cache (cmake -C) by tools/qt/build_static_qt.sh, before the
# platform's own options. Turning a feature off here saves build time on every fresh machine;
# the platform's tests (under Wine, in the browser) prove that nothing the game does needs it.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
foreach(part EXAMPLES TESTS BENCHMARKS)
    set(QT_BUILD_${part} OFF CACHE BOOL "")
endforeach()

# Modules: the game needs Core, Gui and Widgets, its tests Test.
foreach(module network sql dbus printsupport concurrent xml vulkan)
    set(FEATURE_${module} OFF CACHE BOOL "")
endforeach()
set(FEATURE_widgets ON CACHE BOOL "")
set(FEATURE_testlib ON CACHE BOOL "")

# Every library Qt needs comes from its own source: the target has none of its own.
foreach(library zlib png jpeg freetype harfbuzz pcre2 doubleconversion libb2)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()
# Pictures: JPEG (the game's) and PNG (Qt's own icons); no GIF or ICO plugin.
set(FEATURE_png ON CACHE BOOL "")
set(FEATURE_jpeg ON CACHE BOOL "")
set(FEATURE_gif OFF CACHE BOOL "")
set(FEATURE_ico OFF CACHE BOOL "")

# Widgets the game never shows. It shows buttons, labels and two dialogs: a message box and a
# text prompt, whose QInputDialog needs a combo box, a spin box, a text edit and what those are
# made of (a list view, scroll bars, a line edit with its context menu). Some stay for Qt 6.4's
# sake, which does not build without them: the main window with its tool bar and menu bar
# (Widgets), the tree and table views and the tab bar and widget (the Windows Vista style).
foreach(feature
        graphicsview graphicseffect mdiarea dockwidget statusbar
        filedialog colordialog fontdialog fontcombobox progressdialog errormessage wizard
        columnview treewidget listwidget tablewidget datawidgetmapper
        undoview calendarwidget datetimeedit keysequenceedit dial lcdnumber progressbar
        splitter toolbox textbrowser syntaxhighlighter commandlinkbutton
        splashscreen sizegrip rubberband whatsthis completer fscompleter effects
        style_stylesheet)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

# Gui and Core features that only those widgets or other kinds of program use: documents in
# other formats, animations from files, the desktop's session and tray, the file system model,
# the undo stack, and the MIME database with its XML reader. (Drag and drop stays: Qt 6.4's
# QApplication does not compile without it.)
foreach(feature
        textodfwriter textmarkdownreader textmarkdownwriter pdf movie
        sessionmanager systemtrayicon filesystemmodel undocommand undostack undogroup
        mimetype xmlstream)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
