#pragma once

#include "startup/exit.h"
#include "startup/platform_request.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// A message the toolkit logged while it tried to start its platform, kept whole (with where it
// was logged) so that it can be handed on as it came if the start succeeds.
struct LoggedMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The toolkit's fatal message ended its start. Says what went wrong in one line, in the
// toolkit's own words from what it logged before: each platform it could not find, with the
// ones it has, a usage error (status 2) when the command line named the platform; each platform
// it found but could not start, with the last line that platform logged before the toolkit gave
// it up as its reason (status 1); otherwise the toolkit's fatal text (status 1).
Exit describe_platform_start_failure(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                                     const QString& fatal_text);

// The platform started but has no screen, so no window can be shown: status 1.
Exit describe_platform_without_screen(const QString& platform_name);
