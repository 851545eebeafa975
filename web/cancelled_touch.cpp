#include "web/cancelled_touch.h"

#include "web/release_nowhere.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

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
    release_nowhere(*watched, *static_cast<QMouseEvent*>(event));
    return true;
}
