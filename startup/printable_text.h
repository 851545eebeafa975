#pragma once

#include <QString>

// Text from the command line or the environment made fit for one line on a terminal: control
// characters (a line feed, an escape sequence's start) are written as \xNN.
QString printable_text(const QString& text);
