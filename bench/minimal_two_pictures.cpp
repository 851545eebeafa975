// The yardstick for the game's memory, and for its start-up next to pictures: the least a Qt
// Widgets program needs to put the two pictures of level 1 on screen — one window, two labels,
// the same JPEG resources — measured the same way as the game (to the end of its first paint,
// then its peak resident memory). At a device pixel ratio above 1 it shows the double-size
// pictures, as crisp as the game's. With --quit-after-first-paint it prints the figures and
// ends; without it, it stays open.
#include "bench_support.h"

#include "core/levels.h"
#include "core/picture_scale.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv)
{
    bench::PaintProbeApplication app(argc, argv);

    const int scale = app.devicePixelRatio() > 1 ? double_scale : 1;
    auto picture = [scale](std::string_view name) {
        QPixmap pixmap(QStringLiteral(":/pictures/") + QString::fromStdString(picture_file(name, scale)));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    };

    QWidget window;
    window.setFixedSize(1055, 569);  // a level window's size
    auto* left = new QLabel(&window);
    left->setPixmap(picture(level(1).left_picture));
    left->setGeometry(34, 34, 497, 449);
    auto* right = new QLabel(&window);
    right->setPixmap(picture(level(1).right_picture));
    right->setGeometry(546, 34, 497, 449);

    bench::report_first_paint(window, argc, argv);
    window.show();
    return app.exec();
}
