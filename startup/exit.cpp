/*
 * Builds the program's closing message and picks its stream by status: 0 goes to standard output,
 * any other value to standard error.
 */
#include "startup/exit.h"

#include "core/app_identity.h"
#include "startup/program_output.h"

Exit Exit::error(int status, const QString& line, const QString& hint)
{
    QString text = QLatin1StringView(app_identity::name) + QStringLiteral(": ") + line + u'\n';
    if (!hint.isEmpty())
        text += hint + u'\n';
    return {status, text};
}

int Exit::report() const
{
    write_program_output(status == 0 ? OutputStream::standard_output : OutputStream::standard_error, text);
    return status;
}
