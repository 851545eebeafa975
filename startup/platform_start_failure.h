#pragma once

#include "startup/exit.h"
#include "startup/platform_request.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// A message the toolkit logged while it tried to start its platform.
struct LoggedMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// The toolkit's fatal message ended its start. From what it was asked, what it logged before
// and the fatal text, says what went wrong in one line, most telling first:
// - a platform named that is not there (with the ones that are): status 2 when the command
//   line named it, a usage error; 1 when QT_QPA_PLATFORM did;
// - a display named but not reached, X or Wayland, each with where its name came from: 1;
// - anything else, with the toolkit's reason as it gave it: 1.
// The toolkit's texts are recognised where they are known; a text that is not still gives one
// line of the last kind.
Exit describe_platform_start_failure(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                                     const QString& fatal_text);

// The platform started but has no screen, so no window can be shown: status 1.
Exit describe_platform_without_screen(const QString& platform_name);
