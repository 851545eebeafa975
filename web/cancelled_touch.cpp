#include "web/cancelled_touch.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <limits>

CancelledTouch::CancelledTouch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CancelledTouch::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    if (event->type() == QEvent::TouchCancel) {
        // The toolkit sends that release at once, if it made a mouse of the touch at all; a
        // touch it only cancels (one on a window a dialog blocks) is followed by none.
        cancelled_in_ = watched;
        QMetaObject::invokeMethod(this, [this] { cancelled_in_ = nullptr; }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease || watched != cancelled_in_)
        return false;
    cancelled_in_ = nullptr;
    const auto* release = static_cast<QMouseEvent*>(event);
    // Far outside the window, where a button or a click area takes its release as no click.
    const QPointF nowhere(-std::numeric_limits<int>::max() / 2, -std::numeric_limits<int>::max() / 2);
    QMouseEvent elsewhere(QEvent::MouseButtonRelease, nowhere, nowhere, nowhere, release->button(),
                          release->buttons(), release->modifiers(), release->source(), release->pointingDevice());
    QCoreApplication::sendEvent(watched, &elsewhere);
    return true;
}
