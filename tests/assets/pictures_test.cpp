// The eight pictures as the game loads them from its resources, each at its own size and at twice
// that size: sizes, where the two pictures of a level differ, and where the game-over picture
// shows its back-to-title words.
#include "core/levels.h"
#include "core/picture_scale.h"
#include "core/screens.h"
#include "ui/twips.h"

#include <QImage>
#include <QImageReader>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Qt's JPEG writer subsamples chroma 4:2:0, so a change inside a hot-spot can disturb every
// pixel of each 16 x 16 block (MCU) the hot-spot touches; the decoder's smooth chroma upsampling
// blends each edge chroma sample into the one pixel next to the block, and nothing further.
constexpr int block = 16;
constexpr int upsampling_seam = 1;

// Largest per-channel gap allowed between the two pictures outside those areas. The encoder
// works block by block, so a faithful pair decodes identically there; a difference that leaks
// out or a stray change shows gaps of tens of levels. The small allowance only keeps the test
// independent of decoder rounding.
constexpr int outside_tolerance = 4;

// A change the eye plainly sees: the per-channel gap counting a pixel as changed, far above the
// few levels of JPEG noise at quality 95 ...
constexpr int changed_gap = 40;
// ... and the share of a hot-spot's pixels that must be changed, so that a difference is an
// object rather than a speck or a sliver at the hot-spot's edge.
constexpr double changed_share = 0.20;

// The resource name of a picture at scale 1 or 2.
QString file_at(std::string_view name, int scale)
{
    return QString::fromStdString(picture_file(name, scale));
}

QImage load(std::string_view name, int scale)
{
    QImageReader reader(QStringLiteral(":/pictures/") + file_at(name, scale));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

int channel_gap(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A catalogue rectangle in the pixels of the picture at scale.
QRect pixels(const Rect& twips, int scale)
{
    const QRect at_1x = twips_rect(twips);
    return {at_1x.topLeft() * scale, at_1x.size() * scale};
}

QRect grown_to_blocks(const QRect& r)
{
    const int left = r.left() / block * block, top = r.top() / block * block;
    const int right = (r.right() / block + 1) * block, bottom = (r.bottom() / block + 1) * block;
    return QRect(left, top, right - left, bottom - top)
        .adjusted(-upsampling_seam, -upsampling_seam, upsampling_seam, upsampling_seam);
}

int bright_pixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) >= 160;
    return count;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_at_its_size_data();
    void decodes_at_its_size();
    void pair_identical_outside_hot_spots_data();
    void pair_identical_outside_hot_spots();
    void hot_spot_plainly_differs_data();
    void hot_spot_plainly_differs();
    void back_to_title_words_inside_click_area_data();
    void back_to_title_words_inside_click_area();
};

void PicturesTest::decodes_at_its_size_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize level_size(picture_width_px, picture_height_px);
    const QSize screen_size(screen_picture_width_px, screen_picture_height_px);
    for (const int scale : {1, double_scale}) {
        for (const LevelRecord& record : levels()) {
            for (const std::string_view name : {record.left_picture, record.right_picture}) {
                const QString file = file_at(name, scale);
                QTest::newRow(qPrintable(file)) << file << level_size * scale;
            }
        }
        for (const ScreenRecord* screen : screen::all) {
            if (screen->picture.empty())
                continue;
            const QString file = file_at(screen->picture, scale);
            QTest::newRow(qPrintable(file)) << file << screen_size * scale;
        }
    }
}

// Catches a missing or undecodable resource, a picture of the wrong size, or one that is not JPEG.
void PicturesTest::decodes_at_its_size()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/pictures/") + name);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(!image.isGrayscale());
}

void PicturesTest::pair_identical_outside_hot_spots_data()
{
    QTest::addColumn<int>("level_number");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, double_scale}) {
        for (const LevelRecord& record : levels())
            QTest::addRow("level %d at %dx", record.number, scale) << record.number << scale;
    }
}

// Catches a difference drawn outside its hot-spot (on level 3 also outside the shifted one of its
// own picture), and any change in a place the player cannot click.
void PicturesTest::pair_identical_outside_hot_spots()
{
    QFETCH(int, level_number);
    QFETCH(int, scale);
    const LevelRecord& record = level(level_number);
    const QImage left = load(record.left_picture, scale);
    const QImage right = load(record.right_picture, scale);
    QRegion allowed;
    for (const Difference& d : record.differences) {
        allowed += grown_to_blocks(pixels(d.hot_spot[left_picture], scale));
        allowed += grown_to_blocks(pixels(d.hot_spot[right_picture], scale));
    }
    int worst = 0;
    QPoint worst_at;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (allowed.contains(QPoint(x, y)))
                continue;
            const int gap = channel_gap(left.pixel(x, y), right.pixel(x, y));
            if (gap > worst) {
                worst = gap;
                worst_at = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= outside_tolerance,
             qPrintable(QStringLiteral("gap %1 at %2,%3").arg(worst).arg(worst_at.x()).arg(worst_at.y())));
}

void PicturesTest::hot_spot_plainly_differs_data()
{
    QTest::addColumn<int>("level_number");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, double_scale}) {
        for (const LevelRecord& record : levels()) {
            for (int k = 1; k <= record.difference_count(); ++k) {
                for (const int side : {left_picture, right_picture}) {
                    QTest::addRow("level %d difference %d %s at %dx", record.number, k,
                                  side == left_picture ? "left" : "right", scale)
                        << record.number << k << side << scale;
                }
            }
        }
    }
}

// Catches a difference that is missing, too faint or too small to find, or drawn beside the
// hot-spot that has to be clicked for it.
void PicturesTest::hot_spot_plainly_differs()
{
    QFETCH(int, level_number);
    QFETCH(int, k);
    QFETCH(int, side);
    QFETCH(int, scale);
    const LevelRecord& record = level(level_number);
    const QImage left = load(record.left_picture, scale);
    const QImage right = load(record.right_picture, scale);
    const QRect hot = pixels(record.difference(k).hot_spot[static_cast<std::size_t>(side)], scale);
    int changed = 0;
    for (int y = hot.top(); y <= hot.bottom(); ++y)
        for (int x = hot.left(); x <= hot.right(); ++x)
            changed += channel_gap(left.pixel(x, y), right.pixel(x, y)) >= changed_gap;
    const double share = static_cast<double>(changed) / (hot.width() * hot.height());
    QVERIFY2(share >= changed_share, qPrintable(QStringLiteral("changed share %1").arg(share)));
}

// Catches back-to-title words missing from the game-over picture or drawn where a click on them
// would miss the invisible label Label1.
void PicturesTest::back_to_title_words_inside_click_area_data()
{
    QTest::addColumn<int>("scale");
    for (const int scale : {1, double_scale})
        QTest::addRow("at %dx", scale) << scale;
}

void PicturesTest::back_to_title_words_inside_click_area()
{
    QFETCH(int, scale);
    const QImage image = load(screen::game_over.picture, scale);
    const QRect click_area = pixels(screen::game_over.click_area, scale);
    // Four bold characters some 20 pixels high light a few hundred pixels (four times as many at 2x).
    QVERIFY(bright_pixels(image, click_area) >= 300 * scale * scale);
    // A band around the click area, narrower than the gap to the frame and the revolver, stays dark.
    const int band = 6 * scale;
    const QRect around = click_area.adjusted(-band, -band, band, band);
    const QRect strips[] = {
        QRect(around.topLeft(), QPoint(around.right(), click_area.top() - 1)),
        QRect(QPoint(around.left(), click_area.bottom() + 1), around.bottomRight()),
        QRect(QPoint(around.left(), click_area.top()), QPoint(click_area.left() - 1, click_area.bottom())),
        QRect(QPoint(click_area.right() + 1, click_area.top()), QPoint(around.right(), click_area.bottom())),
    };
    for (const QRect& strip : strips)
        QCOMPARE(bright_pixels(image, strip), 0);
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
