#pragma once

#include <QString>

// The program's end before it opens a window, with what it says: --help and --version on
// standard output with status 0; a usage error (status 2) or a display or platform that cannot
// be used (1) on standard error.
struct Exit {
    int status;
    QString text;

    // A message of the program's own: one line that starts with the program's name, as every
    // such line does, and a hint on a line of its own where there is one.
    static Exit error(int status, const QString& line, const QString& hint = QString());

    // Writes the text where its status belongs and returns the status, for main() to return.
    int report() const;
};
