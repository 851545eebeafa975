#include "driver/caption_pixels.h"

#include <QAbstractButton>
#include <QImage>

namespace driver {

QRect caption_pixels(QAbstractButton& button)
{
    const QImage with = button.grab().toImage();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(caption);

    QRect drawn;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

}  // namespace driver
