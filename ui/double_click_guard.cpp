#include "ui/double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace {

// A Wayland compositor tells no client where its windows lie: each window's global
// coordinates are its own, so two presses on different windows cannot be measured apart.
bool window_positions_known()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

DoubleClickGuard::DoubleClickGuard(QWindow& window, InputMemory& memory)
    : QObject(&window)
    , memory_(&memory)
{
    window.installEventFilter(this);
}

void DoubleClickGuard::arm()
{
    armed_ = memory_->last_press;
    ignoring_ = false;
}

bool DoubleClickGuard::completes_double_click(const Press& earlier, const Press& press) const
{
    // The toolkit's own rule for a double-click: the same interval and distance.
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool in_time = press.timestamp >= earlier.timestamp
        && press.timestamp - earlier.timestamp < static_cast<quint64>(hints->mouseDoubleClickInterval());
    if (!in_time)
        return false;
    // Where the window shown in between lies is unknown, so the second press may be anywhere
    // on it; in time, it is the second half.
    if (press.window != earlier.window && !window_positions_known())
        return true;
    const QPointF moved = press.global_position - earlier.global_position;
    const int distance = hints->mouseDoubleClickDistance();
    return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Press press{mouse->timestamp(), mouse->globalPosition(), watched};
        ignoring_ = armed_ && completes_double_click(*armed_, press);
        armed_.reset();
        memory_->last_press = press;
        return ignoring_;
    }
    case QEvent::MouseButtonDblClick:
        return ignoring_;
    case QEvent::MouseButtonRelease: {
        const bool ignore = ignoring_;
        ignoring_ = false;
        return ignore;
    }
    default:
        return false;
    }
}
