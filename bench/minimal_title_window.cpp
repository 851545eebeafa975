// The yardstick for the game's title window: the least a Qt Widgets program needs to show a
// 312 x 213 window with one button captioned "開始遊戲" where the title window has its start
// button, measured the same way as the game (to the end of its first paint, then its peak
// resident memory). With --quit-after-first-paint it prints the figures and ends.
#include "bench_support.h"

#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool quit_after_first_paint = argc > 1 && std::strcmp(argv[1], "--quit-after-first-paint") == 0;
    bench::PaintProbeApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(312, 213);
    auto* button = new QPushButton(QString::fromUtf8("開始遊戲"), &window);
    button->setGeometry(104, 80, 97, 33);

    bool measured = false;
    app.after_paint = [&] {
        if (measured || bench::probe().painted(&window).count == 0)
            return;
        measured = true;
        bench::report("startup_to_first_paint_ms",
                      bench::ms_since_process_start(bench::probe().painted(&window).done_ns));
        bench::report("startup_vmhwm_kb", static_cast<double>(bench::status_kb("VmHWM")));
        if (quit_after_first_paint)
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };

    window.show();
    return app.exec();
}
