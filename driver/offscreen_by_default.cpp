/*
 * Picks Qt's platform plugin through the environment, which Qt reads while constructing the
 * application.
 */
#include "driver/offscreen_by_default.h"

#include <QByteArray>
#include <QtGlobal>

namespace driver {

bool use_offscreen_unless_chosen()
{
    // A variable that is set but empty counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

}  // namespace driver
