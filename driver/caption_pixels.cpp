/*
 * Locates a button's caption by comparing a grab with its text to one without, then checks that
 * the resulting box stays clear of the frame.
 */
#include "driver/caption_pixels.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

namespace driver {

QRect caption_pixels(QAbstractButton& button)
{
    const QImage with = button.grab().toImage();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(caption);

    // Starts empty and grows by each differing pixel; with no difference it stays empty, which
    // caption_outside_frame reports as no caption.
    QRect drawn;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QString caption_outside_frame(QAbstractButton& button, int frame)
{
    const QRect drawn = caption_pixels(button);
    const QSize size = button.grab().size();
    if (drawn.isEmpty())
        return QStringLiteral("no caption drawn");
    // For a 100 x 40 grab and a frame of 2, the caption must lie within 2,2 96 x 36.
    if (QRect(QPoint(), size).adjusted(frame, frame, -frame, -frame).contains(drawn))
        return {};
    return QStringLiteral("caption over %1,%2 %3 x %4 of %5 x %6")
        .arg(drawn.x())
        .arg(drawn.y())
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(size.width())
        .arg(size.height());
}

}  // namespace driver
