/*
 * Drops the timer events of two named QTimers through an application-wide filter, and fires a
 * timer by hand instead.
 */
#include "driver/manual_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

ManualClock::ManualClock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

ManualClock::~ManualClock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ManualClock::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr
        && (watched->objectName() == QLatin1String("Timer1")
            || watched->objectName() == QLatin1String("Timer2"));
}

void tick(QTimer& timer)
{
    // Emits the signal without a QEvent::Timer, so eventFilter has nothing to swallow.
    QMetaObject::invokeMethod(&timer, "timeout");
    QCoreApplication::sendPostedEvents();
}
