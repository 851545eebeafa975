// The yardstick for the game's title window: the least a Qt Widgets program needs to show a
// window of the title window's size with one button captioned "開始遊戲" where the title window
// has its start button, measured the same way as the game (to the end of its first paint, then
// its peak resident memory). With --quit-after-first-paint it prints the figures and ends. The
// window asks for the title window's place on the screen too, where screen_startup_bench looks.
#include "bench_support.h"
#include "screen_title_window.h"

#include "core/window_texts.h"

#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    bench::PaintProbeApplication app(argc, argv);

    QWidget window;
    window.setGeometry(bench::title_window_client_area);
    window.setFixedSize(bench::title_window_client_area.size());
    auto* button = new QPushButton(QString::fromUtf8(window_text::start_button), &window);
    button->setGeometry(bench::title_button_in_window);

    bench::report_first_paint(window, argc, argv);
    window.show();
    return app.exec();
}
