#pragma once

#include "game.h"
#include "level_window.h"
#include "scripted_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Drives the real windows the way a player does: mouse events go to the window system's
// window at client-area coordinates, so Qt itself finds the widget under the pointer.
namespace driver {

inline QPoint twips(int x, int y) { return {x / 15, y / 15}; }

// A point on a level picture, in twips from the picture's top-left corner.
inline QPoint on_picture(int side, int x, int y)
{
    const int box_left = side == 0 ? 480 : 8160;
    return QPoint((box_left + x) / 15 + 2, (480 + y) / 15 + 2);
}

inline void click(QWidget& window, QPoint pos)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pos);
}

inline void double_click(QWidget& window, QPoint pos)
{
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, pos);
}

inline void click_widget(QWidget& window, const char* name)
{
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, name);
    click(window, widget->mapTo(&window, widget->rect().center()));
}

// The centre of difference k's hot-spot on one picture.
inline QPoint hot_spot_centre(const LevelWindow& window, int k, int side)
{
    const Rect r = window.level().record().difference(k).hot_spot[side];
    return on_picture(side, r.left + r.width / 2, r.top + r.height / 2);
}

// While it lives, the real clock's expirations of the level timers are swallowed: only the
// test ticks them, so a slow machine, a sanitizer or a debugger cannot slip in an extra tick.
class ManualClock : public QObject {
public:
    ManualClock() { qApp->installEventFilter(this); }
    ~ManualClock() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr
            && (watched->objectName() == QLatin1String("Timer1")
                || watched->objectName() == QLatin1String("Timer2"));
    }
};

inline void tick(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }

inline int visible_window_count(const Game& game)
{
    int count = 0;
    for (QWidget* w : game.created_windows())
        count += w != nullptr && w->isVisible() ? 1 : 0;
    return count;
}

}  // namespace driver
