// The windows at the scale the environment sets (QT_SCALE_FACTOR; ctest runs this test at 1,
// 1.5 and 2): the pictures are drawn from the picture made for the device pixel ratio, and every
// hot-spot and marker keeps its logical place. Run on two screens of ratios 1 and 2 (ctest gives
// the offscreen platform such a configuration), a window's picture follows it from one to the
// other.
#include "app/game.h"
#include "core/picture_scale.h"
#include "core/screens.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/new_red.h"
#include "driver/scripted_dialogs.h"
#include "driver/window_parts.h"
#include "ui/level_window.h"
#include "ui/picture_files.h"
#include "ui/picture_window.h"
#include "ui/screen_picture.h"
#include "ui/start_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace driver;

namespace {

using WindowMaker = std::function<std::unique_ptr<GameWindow>(Dialogs&)>;

WindowMaker level_window(int number)
{
    return [number](Dialogs& dialogs) { return std::make_unique<LevelWindow>(number, dialogs); };
}

WindowMaker picture_window(const ScreenRecord& screen)
{
    return [&screen](Dialogs&) { return std::make_unique<PictureWindow>(screen); };
}

// The side column's value for a window that shows its picture itself, not in a level's box.
constexpr int whole_window = -1;

QString picture_of(const ScreenRecord& screen)
{
    return QString::fromUtf8(screen.picture);
}

// As much of a screen's picture as its window shows: the picture cut off at the client area.
QSize shown_picture_size(const ScreenRecord& screen)
{
    const QSize picture(screen_picture_width_px, screen_picture_height_px);
    return picture.boundedTo(twips_rect(screen.client_area).size());
}

// Mean per-channel difference of two images over the top-left `size` pixels.
double mean_gap(const QImage& a, const QImage& b, QSize size)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row) {
        for (int col = 0; col < size.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * size.width() * size.height());
}

QImage resource_picture(const QString& name, int scale)
{
    return QImage(QStringLiteral(":/pictures/")
                  + QString::fromStdString(picture_file(name.toStdString(), scale)));
}

// A picture smoothly scaled to `ratio` times its logical size.
QImage scaled_to_ratio(const QImage& picture, QSize logical, qreal ratio)
{
    return picture.scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// What a window's picture must look like at `ratio`: the picture itself at 1, its double-size
// twin at 2, the twin smoothly scaled in between.
QImage expected_picture(const QString& name, qreal ratio)
{
    if (ratio == 1)
        return resource_picture(name, 1);
    const QImage two = resource_picture(name, double_scale);
    return ratio == double_scale ? two : scaled_to_ratio(two, two.size() / double_scale, ratio);
}

// What `window` last painted, as the toolkit keeps it for the window system (a raster image at
// the device's resolution), not a fresh rendering. The offscreen platform's screen grab cannot
// stand in: at a scale factor it cuts the window to its logical size in device pixels.
QImage on_screen(QWidget& window)
{
    const auto* painted = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return painted != nullptr ? painted->copy() : QImage();
}

int decoded_pictures(const QWidget& window)
{
    int count = 0;
    for (const ScreenPicture* picture : window.findChildren<ScreenPicture*>())
        count += picture->holds_decoded_picture();
    return count;
}

// Where a grab shows red that was not there before: the bounding box of a marker's ring.
QRect red_box(const QImage& before, const QImage& after)
{
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (new_red_at(before, after, QPoint(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

Q_DECLARE_METATYPE(WindowMaker)

class PixelRatioTest : public QObject {
    Q_OBJECT

private:
    ManualClock clock_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<GameWindow> window_;
    qreal ratio_ = 1;

    void open(const WindowMaker& make)
    {
        window_ = make(dialogs_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    LevelWindow& level() const { return static_cast<LevelWindow&>(*window_); }

    // A picture in a level's box and one that its window shows itself, in the columns of
    // picture_drawn_from_the_picture_for_the_ratio.
    static void add_level_and_screen_rows()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("level 1 left") << level_window(1) << left_picture << "level1_left.jpg"
                                      << QSize(picture_width_px, picture_height_px);
        QTest::newRow("game over") << picture_window(screen::game_over) << whole_window
                                   << picture_of(screen::game_over) << shown_picture_size(screen::game_over);
    }

    // The widget that shows the picture: the window, or one side's picture area on a level.
    QWidget* shown_part(int side) const
    {
        return side == whole_window ? window_.get() : &picture_area(level(), side);
    }

private Q_SLOTS:
    // A run on one screen is at the scale it claims; without QT_SCALE_FACTOR it is at 1.
    void initTestCase()
    {
        ratio_ = qApp->devicePixelRatio();
        qInfo("device pixel ratio %g", ratio_);
        if (QGuiApplication::screens().size() > 1)
            return;
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        QCOMPARE(ratio_, factor.isEmpty() ? 1.0 : factor.toDouble());
    }

    void cleanup() { window_.reset(); }

    void picture_drawn_from_the_picture_for_the_ratio_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<int>("side");  // left_picture, right_picture or whole_window
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("logical");  // the picture's own size
        const QSize level_picture(picture_width_px, picture_height_px);
        QTest::newRow("level 1 left")
            << level_window(1) << left_picture << "level1_left.jpg" << level_picture;
        QTest::newRow("level 2 right")
            << level_window(2) << right_picture << "level2_right.jpg" << level_picture;
        QTest::newRow("level 3 left")
            << level_window(3) << left_picture << "level3_left.jpg" << level_picture;
        // Cut off at the bottom, and the victory screen's also at the right.
        for (const auto& [row, screen] :
             {std::pair{"game over", &screen::game_over}, std::pair{"victory", &screen::victory}}) {
            QTest::newRow(row) << picture_window(*screen) << whole_window << picture_of(*screen)
                               << shown_picture_size(*screen);
        }
    }

    // Catches a picture drawn from the 1x file and blown up (blurred), drawn at the wrong size or
    // place, or a widget whose grab is not at the device's resolution.
    void picture_drawn_from_the_picture_for_the_ratio()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, side);
        QFETCH(QString, picture);
        QFETCH(QSize, logical);
        open(make);
        QWidget* shown = shown_part(side);
        const QImage grab = shown->grab().toImage();
        QCOMPARE(grab.size(), shown->size() * ratio_);
        QCOMPARE(grab.devicePixelRatio(), ratio_);

        // The whole device pixels the picture covers.
        const QSize area(static_cast<int>(logical.width() * ratio_),
                         static_cast<int>(logical.height() * ratio_));
        const QImage one = resource_picture(picture, 1);
        if (ratio_ == 1) {
            QVERIFY2(mean_gap(grab, one, area) < 0.5, qPrintable(QString::number(mean_gap(grab, one, area))));
            return;
        }
        const double to_expected = mean_gap(grab, expected_picture(picture, ratio_), area);
        const double to_blown_up = mean_gap(grab, scaled_to_ratio(one, one.size(), ratio_), area);
        qInfo("mean gap to the 2x picture %.2f, to the 1x picture blown up %.2f", to_expected, to_blown_up);
        QVERIFY2(to_expected < 0.5, qPrintable(QString::number(to_expected)));
        QVERIFY2(to_blown_up > 1.0, qPrintable(QString::number(to_blown_up)));
    }

    void picture_follows_the_window_to_another_screen_data() { add_level_and_screen_rows(); }

    // Catches a picture kept at the ratio of the screen where the window first showed: moved to
    // a screen at ratio 2 it must be drawn from the double-size picture, and back at ratio 1 from
    // the picture itself. The window keeps its size in logical pixels, not in device pixels.
    void picture_follows_the_window_to_another_screen()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, side);
        QFETCH(QString, picture);
        QFETCH(QSize, logical);
        QScreen* screens[3] = {};  // by ratio
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() == 1 || screen->devicePixelRatio() == 2)
                screens[static_cast<int>(screen->devicePixelRatio())] = screen;
        }
        if (screens[1] == nullptr || screens[2] == nullptr)
            QSKIP("needs a screen at ratio 1 and one at ratio 2");
        open(make);
        QWidget* shown = shown_part(side);
        QCOMPARE(shown->devicePixelRatio(), 1.0);
        const QSize window_size = window_->size();
        for (const int ratio : {1, 2, 1}) {
            window_->move(screens[ratio]->geometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(shown->devicePixelRatio(), qreal(ratio));
            QTRY_COMPARE(window_->size(), window_size);
            const QImage grab = shown->grab().toImage();
            QCOMPARE(grab.size(), shown->size() * ratio);
            const double gap = mean_gap(grab, resource_picture(picture, ratio), logical * ratio);
            QVERIFY2(gap < 0.5, qPrintable(QStringLiteral("at ratio %1: %2").arg(ratio).arg(gap)));
        }
    }

    void picture_drawn_once_it_arrives_data() { add_level_and_screen_rows(); }

    // Catches a picture that comes after its window was drawn (the page fetches them) and is not
    // drawn until something else repaints its widget (a level's picture box is a child, which a
    // repaint of its window leaves as it was), or a stand-in painted for the other ratio that
    // stays once the picture's own painting is there. Judged on what the window last painted.
    void picture_drawn_once_it_arrives()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, side);
        QFETCH(QString, picture);
        QFETCH(QSize, logical);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString compiled_in = picture_folder();
        set_picture_folder(folder.path());
        const auto restore = qScopeGuard([&] { set_picture_folder(compiled_in); });
        open(make);
        if (side != whole_window)
            click_widget(level(), "Command1");  // uncovers the pictures
        const QPoint at = shown_part(side)->mapTo(window_.get(), QPoint()) * ratio_;
        const QSize device_size = logical * ratio_;
        const auto gap = [&] {
            return mean_gap(on_screen(*window_).copy(QRect(at, device_size)), expected_picture(picture, ratio_),
                            device_size);
        };
        const auto arrives = [&](int scale) {
            const QString file = QString::fromStdString(picture_file(picture.toStdString(), scale));
            if (!QFile::copy(compiled_in + u'/' + file, folder.filePath(file)))
                return false;
            picture_arrived(file);
            return true;
        };
        QTest::qWait(20);
        const double nothing = gap();
        const int own = painting_for_ratio(ratio_);
        QVERIFY(arrives(own == 1 ? double_scale : 1));
        QTRY_VERIFY2(gap() < nothing / 4, qPrintable(QStringLiteral("%1, %2").arg(gap()).arg(nothing)));
        QVERIFY(arrives(own));
        QTRY_VERIFY2(gap() < 0.5, qPrintable(QString::number(gap())));
    }

    // Catches a window that keeps its decoded pictures once the game has moved on from it, and
    // one that comes back blank, stale or at another ratio's picture when it is shown again:
    // twice, level 1 runs out of time, and the game-over screen leads back to the title.
    void hidden_windows_let_their_pictures_go()
    {
        Game game(dialogs_);
        game.open();
        QVERIFY(QTest::qWaitForWindowExposed(&game.start()));
        const QSize level_picture(picture_width_px, picture_height_px);
        // The picture's device pixels where the window shows it; true once they match.
        const auto shows = [this](QWidget& window, QPoint at, const QString& picture, QSize logical) {
            const QPoint device_at = at * ratio_;
            const QSize device_size = logical * ratio_;
            const QImage shown = on_screen(window).copy(QRect(device_at, device_size));
            const double gap = mean_gap(shown, expected_picture(picture, ratio_), device_size);
            if (gap >= 0.5)
                qInfo("%s: mean gap %.2f", qPrintable(window.objectName()), gap);
            return gap < 0.5;
        };
        for (int round = 1; round <= 2; ++round) {
            click_widget(game.start(), "Command1");
            LevelWindow& level = game.level(1);
            QVERIFY(QTest::qWaitForWindowExposed(&level));
            click_widget(level, "Command1");  // uncovers the pictures
            QWidget* right = &picture_area(level, right_picture);
            QTRY_VERIFY(shows(level, right->mapTo(&level, QPoint()), "level1_right.jpg", level_picture));
            QCOMPARE(decoded_pictures(level), 2);

            while (level.timer1().isActive())
                tick(level.timer1());
            PictureWindow& game_over = game.game_over();
            QVERIFY(QTest::qWaitForWindowExposed(&game_over));
            QVERIFY(!level.isVisible());
            QCOMPARE(decoded_pictures(level), 0);
            QTRY_VERIFY(shows(game_over, QPoint(), picture_of(screen::game_over),
                              shown_picture_size(screen::game_over)));

            click(game_over, centre_of(game_over, "Label1"));
            QVERIFY(game.start().isVisible());
            QVERIFY(!game_over.isVisible());
            QCOMPARE(decoded_pictures(game_over), 0);
        }
    }

    void hit_at_the_centre_miss_beside_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("side");
        QTest::newRow("level 1 difference 1 left") << 1 << 1 << 0;
        QTest::newRow("level 2 difference 4 right") << 2 << 4 << 1;
        QTest::newRow("level 3 difference 2 right") << 3 << 2 << 1;  // shifted on the right picture
        QTest::newRow("level 3 difference 7 left") << 3 << 7 << 0;
    }

    // Catches a hot-spot that moved or grew with the scale: the click at its centre finds the
    // difference; a click on the first pixel right of it, or the first one above it, costs time.
    void hit_at_the_centre_miss_beside()
    {
        QFETCH(int, number);
        QFETCH(int, k);
        QFETCH(int, side);
        open(level_window(number));
        click_widget(level(), "Command1");
        const LevelState& state = level().level().state();
        const double seconds = state.time_left;
        const QRect hot =
            twips_rect(level().level().record().difference(k).hot_spot[static_cast<std::size_t>(side)]);
        const QWidget* inner = &picture_area(level(), side);
        for (const QPoint beside :
             {QPoint(hot.right() + 1, hot.center().y()), QPoint(hot.center().x(), hot.top() - 1)})
            click(level(), inner->mapTo(&level(), beside));
        QCOMPARE(state.time_left, seconds - 2 * Level::penalty_seconds);
        QCOMPARE(state.difference(k), DifferenceState::not_found);
        click(level(), hot_spot_centre(level(), k, side));
        QCOMPARE(state.difference(k), DifferenceState::found);
        QCOMPARE(state.time_left, seconds - 2 * Level::penalty_seconds);
    }

    void marker_ring_where_the_1x_ring_is_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("k");
        QTest::newRow("level 1 difference 2") << 1 << 2;
        QTest::newRow("level 3 difference 1") << 3 << 1;  // its marker begins left of the picture
        QTest::newRow("level 3 difference 5") << 3 << 5;
    }

    // Catches a ring drawn off its logical place, blown up from a 1x drawing (thick and soft), or
    // thinner than its pen at this ratio.
    void marker_ring_where_the_1x_ring_is()
    {
        QFETCH(int, number);
        QFETCH(int, k);
        open(level_window(number));
        click_widget(level(), "Command1");
        QWidget* inner = &picture_area(level(), left_picture);
        const QImage before = inner->grab().toImage();
        click(level(), hot_spot_centre(level(), k, 0));
        const QImage after = inner->grab().toImage();
        const QRect ring = red_box(before, after);

        // The same marker drawn at ratio 1, moved to its place on the picture.
        QWidget* marker = &child(level(), marker_name(k, left_picture));
        QImage one(marker->size(), QImage::Format_ARGB32);
        one.fill(Qt::transparent);
        marker->render(&one);
        QRect ring_1x;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                if (qAlpha(one.pixel(x, y)) > 128)
                    ring_1x |= QRect(x, y, 1, 1);
        ring_1x = ring_1x.translated(marker->pos()).intersected(inner->rect());

        // Each edge within one device pixel of the 1x edge scaled; the right and bottom edges are
        // the far sides of their last pixels.
        const auto near = [this](int device, double logical) {
            return std::abs(device - logical * ratio_) <= 1.0;
        };
        QVERIFY2(near(ring.left(), ring_1x.left()), qPrintable(QString::number(ring.left())));
        QVERIFY2(near(ring.top(), ring_1x.top()), qPrintable(QString::number(ring.top())));
        QVERIFY2(near(ring.right() + 1, ring_1x.right() + 1), qPrintable(QString::number(ring.right())));
        QVERIFY2(near(ring.bottom() + 1, ring_1x.bottom() + 1), qPrintable(QString::number(ring.bottom())));

        // Sharp: across the ring's top, at its centre, the red is as thick as the pen at this
        // ratio, give or take a pixel of antialiasing.
        int thickness = 0;
        const int x = ring.center().x();
        for (int y = ring.top(); y <= ring.center().y(); ++y)
            thickness += new_red_at(before, after, QPoint(x, y));
        const double pen = marker_style.border_width_px * ratio_;
        QVERIFY2(std::abs(thickness - pen) <= 1.0, qPrintable(QString::number(thickness)));
    }
};

QTEST_MAIN(PixelRatioTest)
#include "pixel_ratio_test.moc"
