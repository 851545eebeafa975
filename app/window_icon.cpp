#include "app/window_icon.h"

#include "app/app_identity.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The sizes compiled in (app/CMakeLists.txt), as folders "16x16", "24x24", ... of the resource.
constexpr QLatin1StringView resource_folder(":/icon");

QString resource_path(int size)
{
    return QStringLiteral("%1/%2x%2/apps/%3.png")
        .arg(resource_folder)
        .arg(size)
        .arg(QLatin1String(app_identity::id));
}

std::vector<int> compiled_in_sizes()
{
    std::vector<int> sizes;
    for (const QString& folder : QDir(resource_folder).entryList(QDir::Dirs))
        sizes.push_back(folder.section(QLatin1Char('x'), 0, 0).toInt());
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

class WindowIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The smallest size that covers the request (else the largest), scaled if it differs.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = sizes().back();
        for (const int s : sizes()) {
            if (s >= wanted) {
                chosen = s;
                break;
            }
        }
        QPixmap& decoded = decoded_[chosen];
        if (decoded.isNull())
            decoded.load(resource_path(chosen));
        if (decoded.size() == size)
            return decoded;
        return decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (const int s : sizes())
            all.append(QSize(s, s));
        return all;
    }

    QIconEngine* clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }

private:
    const std::vector<int>& sizes()
    {
        if (sizes_.empty())
            sizes_ = compiled_in_sizes();
        return sizes_;
    }

    std::vector<int> sizes_;
    std::map<int, QPixmap> decoded_;
};

// Watches every event of the application until the first paint, then sets the icon as soon as
// that paint's event is done (after the frame went to the window system) and goes away.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(window_icon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool queued_ = false;
};

}  // namespace

QIcon window_icon()
{
    return QIcon(new WindowIconEngine);
}

void set_window_icon_after_first_paint(QApplication& app)
{
    app.installEventFilter(new IconAfterFirstPaint(&app));
}
