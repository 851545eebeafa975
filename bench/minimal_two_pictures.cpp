// The yardstick for the game's memory, and for its start-up next to pictures: the least a Qt
// Widgets program needs to put the two pictures of level 1 on screen — one window, two labels,
// the same JPEG resources — measured the same way as the game (to the end of its first paint,
// then its peak resident memory). At a device pixel ratio above 1 it shows the double-size
// pictures, as crisp as the game's. With --quit-after-first-paint it prints the figures and
// ends; without it, it stays open.
#include "bench_support.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv)
{
    bench::PaintProbeApplication app(argc, argv);

    const bool double_size = app.devicePixelRatio() > 1;
    auto picture = [double_size](const char* name) {
        QPixmap pixmap(QStringLiteral(":/pictures/%1%2.jpg").arg(QLatin1String(name), double_size ? "@2x" : ""));
        pixmap.setDevicePixelRatio(double_size ? 2 : 1);
        return pixmap;
    };

    QWidget window;
    window.setFixedSize(1055, 569);  // a level window's size
    auto* left = new QLabel(&window);
    left->setPixmap(picture("level1_left"));
    left->setGeometry(34, 34, 497, 449);
    auto* right = new QLabel(&window);
    right->setPixmap(picture("level1_right"));
    right->setGeometry(546, 34, 497, 449);

    bench::report_first_paint(window, argc, argv);
    window.show();
    return app.exec();
}
