// The yardstick for the page's start-up: the least a Qt Widgets page needs to show a window of
// the title window's size with one button captioned "開始遊戲", built with the same Qt and loaded
// by the same page (web/page.js) as the game, so that what the game takes beyond it shows.
#include "screen_title_window.h"

#include "core/window_texts.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    // Static: the browser's main() returns while the page goes on.
    static QApplication app(argc, argv);
    static QWidget window;
    window.setGeometry(bench::title_window_client_area);
    auto* button = new QPushButton(QString::fromUtf8(window_text::start_button), &window);
    button->setGeometry(bench::title_button_in_window);
    window.show();
    return app.exec();
}
