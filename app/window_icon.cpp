#include "app/window_icon.h"

#include "app/app_identity.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

namespace {

// The sizes compiled in: enough for title bars, task bars and window switchers; the larger
// ones are for the menu and software centres, which read the installed theme icons.
constexpr std::array sizes{16, 24, 32, 48, 64, 128};

QString resource_path(int size)
{
    return QStringLiteral(":/icon/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(app_identity::id));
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
        int chosen = sizes.back();
        for (const int s : sizes) {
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
        for (const int s : sizes)
            all.append(QSize(s, s));
        return all;
    }

    QIconEngine* clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }

private:
    std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon window_icon()
{
    return QIcon(new WindowIconEngine);
}
