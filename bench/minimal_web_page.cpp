// The yardstick for the page's start-up: the least a Qt Widgets page needs to show a window of
// the title window's size with one button captioned "開始遊戲" (in the game's font, which has
// the characters), built with the same Qt, linked the same way and loaded by the same page
// (web/page.js) as the game, so that what the game takes beyond it shows.
#include "screen_title_window.h"

#include "core/window_texts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    // Static: the browser's main() returns while the page goes on.
    static QApplication app(argc, argv);
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/GameMing-subset.otf"));
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0)));
    static QWidget window;
    window.setGeometry(bench::title_window_client_area);
    auto* button = new QPushButton(QString::fromUtf8(window_text::start_button), &window);
    button->setGeometry(bench::title_button_in_window);
    window.show();
    return app.exec();
}
