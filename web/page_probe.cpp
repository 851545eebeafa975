// What the browser tests read of the running game: the windows on screen and their widgets,
// each with its place in the browser's screen, so that a test clicks where a player would.

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>

#include <string>

namespace {

QJsonObject described(const QWidget& widget, const QPoint& screen_origin)
{
    const QRect place(widget.mapToGlobal(QPoint(0, 0)) - screen_origin, widget.size());
    QJsonObject out{{"name", widget.objectName()},
                    {"class", widget.metaObject()->className()},
                    {"x", place.x()},
                    {"y", place.y()},
                    {"width", place.width()},
                    {"height", place.height()},
                    {"visible", widget.isVisible()},
                    {"enabled", widget.isEnabled()}};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        out["text"] = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        out["text"] = button->text();
    else if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        out["text"] = field->text();
    return out;
}

}  // namespace

// JSON: [{name, title, active, x, y, width, height, widgets: [...]}] for every visible window;
// places in CSS pixels from the screen element's top-left corner.
extern "C" EMSCRIPTEN_KEEPALIVE const char* page_probe()
{
    static std::string text;
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject entry = described(*window, origin);
        entry["title"] = window->windowTitle();
        entry["active"] = window->isActiveWindow();
        QJsonArray widgets;
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            const bool has_text = qobject_cast<const QLabel*>(child)
                || qobject_cast<const QAbstractButton*>(child) || qobject_cast<const QLineEdit*>(child);
            if (!child->objectName().isEmpty() || has_text)
                widgets.append(described(*child, origin));
        }
        entry["widgets"] = widgets;
        windows.append(entry);
    }
    text = QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
    return text.c_str();
}
