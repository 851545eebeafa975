/*
 * Replaces a mouse release with one at a fixed far-off point, which also marks it as already sent
 * on.
 */
#include "web/release_nowhere.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <limits>

namespace {

// At -1073741823, half of int's range, offsets can still be subtracted without overflow.
const QPointF nowhere(-std::numeric_limits<int>::max() / 2, -std::numeric_limits<int>::max() / 2);

}  // namespace

void release_nowhere(QObject& window, const QMouseEvent& release)
{
    QMouseEvent elsewhere(QEvent::MouseButtonRelease, nowhere, nowhere, nowhere, release.button(), release.buttons(),
                          release.modifiers(), release.source(), release.pointingDevice());
    // Passes through the application's event filters again, before this returns.
    QCoreApplication::sendEvent(&window, &elsewhere);
}

bool is_release_nowhere(const QMouseEvent& release)
{
    return release.position() == nowhere;
}
