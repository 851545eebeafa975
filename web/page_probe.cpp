// What the browser tests read of the running game: the windows on screen and their widgets,
// each with its place in the browser's screen, so that a test clicks where a player would.

#include "ui/level_window.h"
#include "ui/picture_zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <qpa/qplatformscreen.h>

#include <emscripten.h>

#include <string>

namespace {

// Where a widget lies in the page: its design pixels from the screen's corner, at the page's
// scale.
struct Page {
    QPoint origin;
    qreal scale;
};

QJsonObject described(const QWidget& widget, const Page& page)
{
    const QRectF place = QRectF(QPointF(widget.mapToGlobal(QPoint(0, 0)) - page.origin), QSizeF(widget.size()));
    QJsonObject out{{"name", widget.objectName()},
                    {"class", widget.metaObject()->className()},
                    {"x", place.x() * page.scale},
                    {"y", place.y() * page.scale},
                    {"width", place.width() * page.scale},
                    {"height", place.height() * page.scale},
                    {"visible", widget.isVisible()},
                    {"enabled", widget.isEnabled()},
                    {"focus", widget.hasFocus()}};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        out["text"] = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        out["text"] = button->text();
    else if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        out["text"] = field->text();
    return out;
}

}  // namespace

// JSON: {scale, windows: [{name, title, active, x, y, width, height, widgets: [...]}]} for every
// visible window, a level's with the zoom factor of its pictures (zoom); places in CSS pixels
// from the screen element's top-left corner.
extern "C" EMSCRIPTEN_KEEPALIVE const char* page_probe()
{
    static std::string text;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Page page{screen->geometry().topLeft(), screen->devicePixelRatio() / screen->handle()->devicePixelRatio()};
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject entry = described(*window, page);
        entry["title"] = window->windowTitle();
        entry["active"] = window->isActiveWindow();
        if (const auto* level = qobject_cast<const LevelWindow*>(window))
            entry["zoom"] = level->picture_zoom().factor();
        QJsonArray widgets;
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            const bool has_text = qobject_cast<const QLabel*>(child)
                || qobject_cast<const QAbstractButton*>(child) || qobject_cast<const QLineEdit*>(child);
            if (!child->objectName().isEmpty() || has_text)
                widgets.append(described(*child, page));
        }
        entry["widgets"] = widgets;
        windows.append(entry);
    }
    const QJsonObject out{{"scale", page.scale}, {"windows", windows}};
    text = QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString();
    return text.c_str();
}
