/*
 * Turns a picture position, a difference's number or a widget's name into client-area pixels, and
 * sends mouse events there through the window's QWindow, which must therefore already exist. Plain
 * clicks go through QTest, which stamps them itself; the stamped variants take screen positions
 * and pass the caller's timestamp on. Both kinds meet in QTest::lastMouseTimestamp, which
 * click_stamped pushes forward and next_timestamp reads.
 */
#include "driver/game_driver.h"

#include "app/game.h"
#include "driver/window_parts.h"
#include "ui/game_window.h"
#include "ui/level_window.h"
#include "ui/picture_zoom.h"
#include "ui/twips.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace driver {

QPoint on_picture(const LevelWindow& window, int side, int x_twips, int y_twips)
{
    // The picture area is as large as the zoom shows it.
    const QPointF zoomed = QPointF(twips_point(x_twips, y_twips)) * window.picture_zoom().factor();
    // The position stays fractional through the zoom and mapTo; only the final result is rounded
    // to whole pixels.
    return picture_area(window, side).mapTo(&window, zoomed).toPoint();
}

QPoint hot_spot_centre(const LevelWindow& window, int k, int side)
{
    // k must lie in 1 .. difference_count(), and side must be 0 or 1.
    const Rect r = window.level().record().difference(k).hot_spot[static_cast<std::size_t>(side)];
    return on_picture(window, side, r.left + r.width / 2, r.top + r.height / 2);
}

QPoint centre_of(const QWidget& window, const char* name)
{
    const QString child_name = QString::fromUtf8(name);
    const QWidget& widget = child(window, child_name);
    return widget.mapTo(&window, widget.rect().center());
}

void click(QWidget& window, QPoint pos)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pos);
}

void double_click(QWidget& window, QPoint pos)
{
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, pos);
}

namespace {

QPointF local_point(QWindow& handle, QPoint global_pos)
{
    const QPointF local = handle.mapFromGlobal(global_pos);
    // The event would go to this window wherever the point lies, so a wrong position has to stop
    // here, before anything is sent.
    if (!QRectF(QPointF(0, 0), handle.size()).contains(local))
        throw std::runtime_error(handle.objectName().toStdString() + " is not under the point");
    return local;
}

}  // namespace

void move_stamped(QWidget& window, QPoint global_pos, quint64 timestamp)
{
    QWindow* handle = window.windowHandle();
    qt_handleMouseEvent(handle, local_point(*handle, global_pos), global_pos, {}, Qt::NoButton,
                        QEvent::MouseMove, {}, static_cast<int>(timestamp));
    QCoreApplication::processEvents();
}

void click_stamped(QWidget& window, QPoint global_pos, quint64 timestamp)
{
    QWindow* handle = window.windowHandle();
    const QPointF local = local_point(*handle, global_pos);
    const int stamp = static_cast<int>(timestamp);
    // The buttons argument is the state after the event: left held for the press, none for the
    // release.
    qt_handleMouseEvent(handle, local, global_pos, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        {}, stamp);
    qt_handleMouseEvent(handle, local, global_pos, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, stamp);
    QCoreApplication::processEvents();
    // QTest's own clicks come later still, and so never tie to this one.
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, stamp) + QTest::mouseDoubleClickInterval;
}

quint64 next_timestamp()
{
    // After a last stamp of 1000, a click_stamped at 1200 with an interval of 500 leaves 1700, so
    // this gives 1701.
    return static_cast<quint64>(QTest::lastMouseTimestamp) + 1;
}

void click_widget(QWidget& window, const char* name)
{
    click(window, centre_of(window, name));
}

int visible_window_count(const Game& game)
{
    int count = 0;
    for (const GameWindow* w : game.created_windows().all())
        count += w->isVisible() ? 1 : 0;
    return count;
}

}  // namespace driver
