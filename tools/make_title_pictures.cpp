// The title window as the page shows it before its module has arrived: the game's own title
// window, drawn offscreen at each device pixel ratio given, as the page's toolkit draws it (its
// style, Fusion, and its one font, the game's, at 12 points, with the button focused in the
// active window, the ratio the screen's scale as the page sets it), into a PNG each, and where the window and its start button lie, in design
// pixels. The page shows the one for its view where its game will show the window
// (web/early_title.js).
//
//   make_title_pictures FOLDER RATIO...     writes FOLDER/title@RATIOx.png for each RATIO and
//                                           FOLDER/title.json

#include "ui/game_font.h"
#include "ui/start_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSizeF>
#include <QScreen>
#include <QStyleFactory>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER RATIO...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    install_game_fonts();
    QFont font;
    font.setFamilies({QString::fromLatin1(bundled_font_family)});
    font.setPointSizeF(12);
    QApplication::setFont(font);

    StartWindow window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QJsonArray ratios;
    QScreen& screen = *QGuiApplication::primaryScreen();
    for (int i = 2; i < argc; ++i) {
        const double ratio = std::atof(argv[i]);
        if (ratio < 1) {
            std::fprintf(stderr, "%s: not a ratio: %s\n", argv[0], argv[i]);
            return 2;
        }
        // The screen's scale, as the page sets it (web/view_fit.cpp): the style draws some of
        // its lines by the screen's scale, not by the pixels of what it paints on.
        QHighDpiScaling::setScreenFactor(&screen, ratio);
        const QDpi dpi = screen.handle()->logicalDpi();
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(&screen, dpi.first, dpi.second);
        QApplication::processEvents();
        const QImage image = window.grab().toImage();
        const QString path = folder.filePath(QStringLiteral("title@%1x.png").arg(QString::fromLocal8Bit(argv[i])));
        if (!image.save(path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
        ratios.append(ratio);
    }

    const QRect button = window.findChild<QPushButton*>()->geometry();
    const QJsonObject place{
        {"width", window.width()},
        {"height", window.height()},
        {"button", QJsonObject{{"x", button.x()}, {"y", button.y()}, {"width", button.width()}, {"height", button.height()}}},
        {"ratios", ratios},
    };
    QFile out(folder.filePath(QStringLiteral("title.json")));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(place).toJson(QJsonDocument::Compact)) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out.fileName()));
        return 1;
    }
    return 0;
}
