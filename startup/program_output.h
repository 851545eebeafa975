#pragma once

#include <QString>

// What the program says before or instead of opening a window: --help, --version, a usage
// error, a window system that cannot be started. Where the stream reaches a console, a pipe or
// a file, the text goes there in the local encoding, as any command-line program writes it.
// A Windows program built for the desktop (no console of its own) started from a console
// writes to that console; started from Explorer or a shortcut, where nothing would read its
// output, it shows the text in a message box instead.
enum class OutputStream { standard_output, standard_error };
void write_program_output(OutputStream stream, const QString& text);
