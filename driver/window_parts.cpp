/*
 * Finds widgets inside the game's windows by object name. The other lookups go through child(), so
 * a missing part throws there instead of yielding a null pointer.
 */
#include "driver/window_parts.h"

#include "ui/level_window.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QWidget>

#include <stdexcept>

namespace driver {

QWidget& child(const QWidget& window, const QString& name)
{
    // Searches all descendants, not just direct children.
    auto* widget = window.findChild<QWidget*>(name);
    if (widget == nullptr)
        throw std::runtime_error((window.objectName() + " has no " + name).toStdString());
    return *widget;
}

QWidget& picture_area(const LevelWindow& window, int side)
{
    // Any side other than left_picture means Picture2.
    const QString name = side == left_picture ? QStringLiteral("Picture1") : QStringLiteral("Picture2");
    const QWidget& box = child(window, name);
    // The cast is unchecked: the name alone vouches for the type.
    return *static_cast<const PictureBox&>(box).inner();
}

QString marker_name(int k, int side)
{
    // Difference 3 on side 1 gives "Shape3_1".
    return QStringLiteral("Shape%1_%2").arg(k).arg(side);
}

QString hot_spot_name(int k, int side)
{
    return QStringLiteral("Label%1_%2").arg(k).arg(side);
}

QString time_shown(const LevelWindow& window)
{
    return static_cast<QLabel&>(child(window, QStringLiteral("game_time_sec"))).text();
}

}  // namespace driver
