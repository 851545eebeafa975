// The windows under what a desktop theme sets before the game starts: a dark palette must not
// reach the game's own colours, and larger desktop text must not cut a caption off. Texts are
// measured on the real windows' pixels, in the real fonts.
#include "app/game.h"
#include "driver/caption_pixels.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/scripted_dialogs.h"
#include "driver/window_parts.h"
#include "ui/dialogs.h"
#include "ui/game_font.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace driver;

namespace {

// Relative luminance and contrast ratio, as the accessibility guidelines of the web define them.
double luminance(QColor c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The contrast of the text in a grab: its ground is the commonest colour, its text the pixel
// that stands out most from that ground (the core of a stroke, not an antialiased edge).
double text_contrast(const QImage& grab)
{
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(QColor(it.key()), QColor(ground)));
    return best;
}

// The part of a widget's grab that holds its text: a button's frame is left out.
QImage text_area(QWidget& widget)
{
    const int frame = qobject_cast<QPushButton*>(&widget) != nullptr ? 3 : 0;
    return widget.grab(widget.rect().adjusted(frame, frame, -frame, -frame)).toImage();
}

// A dark theme's palette: light text on a dark grey ground.
QPalette dark_desktop_palette()
{
    QPalette palette(QColor(53, 53, 53), QColor(34, 32, 32));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return palette;
}

// Sets a palette as a desktop theme does before the program's windows exist: the application's
// palette and the per-class palettes that Qt takes from the theme for labels, buttons, text
// fields and message boxes.
void set_desktop_palette(const QPalette& palette)
{
    QApplication::setPalette(palette);  // also drops the per-class palettes set before
    for (const char* widget_class : {"QLabel", "QAbstractButton", "QLineEdit", "QMessageBoxLabel"})
        QApplication::setPalette(palette, widget_class);
}

// Brings a game to a moment worth looking at and names the widget whose text is measured.
using Scene = std::function<QWidget&(Game&, ScriptedDialogs&)>;

LevelWindow& shown_level(Game& game, int number)
{
    LevelWindow& window = game.level(number);
    window.show();
    return window;
}

LevelWindow& started_level(Game& game, int number)
{
    LevelWindow& window = shown_level(game, number);
    click_widget(window, "Command1");
    return window;
}

// Runs `act` on the modal dialog once it is open.
void when_open(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, qApp, [act] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QTRY_VERIFY(QApplication::activeModalWidget()->isVisible());
        act(QApplication::activeModalWidget());
    });
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class DesktopThemeTest : public QObject {
    Q_OBJECT

private:
    ManualClock clock_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<Game> game_;
    QPalette default_palette_;
    QFont default_font_;

    // A fresh game, created under the palette and font in force now.
    Game& new_game()
    {
        dialogs_ = ScriptedDialogs();
        game_ = std::make_unique<Game>(dialogs_);
        return *game_;
    }

    // The real dialogs, open, with their texts and buttons: `inspect` runs while they are.
    static void open_dialog(const QString& kind, const std::function<void(QWidget&)>& inspect)
    {
        ModalDialogs dialogs;
        when_open([&](QWidget* dialog) {
            if (auto* field = dialog->findChild<QLineEdit*>())
                QTest::keyClicks(field, "7095");
            inspect(*dialog);
            dialog->close();
        });
        if (kind == "message box")
            dialogs.message(nullptr, QStringLiteral("糟糕！時間到了"), [] {});
        else
            dialogs.prompt(nullptr,
                           {.text = QStringLiteral("請輸入密碼"),
                            .title = QStringLiteral("Enter Password"),
                            .secret = true},
                           [](const QString&) {});
    }

    void add_palette_rows(const char* text, const Scene& scene, double minimum)
    {
        for (const char* palette : {"default", "dark"})
            QTest::addRow("%s, %s palette", text, palette)
                << QString::fromLatin1(palette) << scene << minimum;
    }

    void use_palette(const QString& name)
    {
        set_desktop_palette(name == QLatin1String("dark") ? dark_desktop_palette() : default_palette_);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As the program does: the bundled font behind the desktop's.
        install_game_fonts();
        default_palette_ = QApplication::palette();
        default_font_ = QApplication::font();
    }

    void cleanup()
    {
        game_.reset();
        set_desktop_palette(default_palette_);
        QApplication::setFont(default_font_);
    }

    void texts_read_against_their_ground_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<double>("minimum");
        constexpr double text = 4.5;
        constexpr double red = 3;  // the blink's red on the light face
        add_palette_rows(
            "title, start button",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                game.open();
                return child(game.start(), "Command1");
            },
            text);
        add_palette_rows(
            "level 1, seconds on load",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                return child(shown_level(game, 1), "game_time_sec");
            },
            text);
        add_palette_rows(
            "level 1, seconds black",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                LevelWindow& window = started_level(game, 1);
                tick(window.timer2());
                return child(window, "game_time_sec");
            },
            text);
        add_palette_rows(
            "level 1, seconds red",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                LevelWindow& window = started_level(game, 1);
                for (int second = 0; second < 70; ++second)
                    tick(window.timer1());
                tick(window.timer2());
                return child(window, "game_time_sec");
            },
            red);
        add_palette_rows(
            "level 3, seconds on load",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                return child(shown_level(game, 3), "game_time_sec");
            },
            text);
        add_palette_rows(
            "level 1, time label",
            [](Game& game, ScriptedDialogs&) -> QWidget& { return child(shown_level(game, 1), "time_text"); },
            text);
        add_palette_rows(
            "level 1, message line",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                LevelWindow& window = started_level(game, 1);
                click(window, hot_spot_centre(window, 1, 0));
                return child(window, "game_msg");
            },
            text);
        add_palette_rows(
            "level 2, start button",
            [](Game& game, ScriptedDialogs&) -> QWidget& { return child(shown_level(game, 2), "Command1"); },
            text);
        add_palette_rows(
            "level 1, exit button",
            [](Game& game, ScriptedDialogs&) -> QWidget& { return child(shown_level(game, 1), "exit_cmd"); },
            text);
        add_palette_rows(
            "level 1 cleared, next-level button",
            [](Game& game, ScriptedDialogs&) -> QWidget& {
                LevelWindow& window = started_level(game, 1);
                for (int k = 1; k <= window.level().record().difference_count(); ++k)
                    click(window, hot_spot_centre(window, k, 0));
                return child(window, "next_game_cmd");
            },
            text);
        add_palette_rows(
            "level 3, test option button",
            [](Game& game, ScriptedDialogs& dialogs) -> QWidget& {
                LevelWindow& window = shown_level(game, 3);
                dialogs.answers = {right_password()};
                double_click(window, twips_point(100, 3000));
                return child(window, "set_game_time");
            },
            text);
    }

    // Catches a text drawn in the desktop's colours on the game's face, or in the game's black
    // on the desktop's dark ground: each must read at 4.5 : 1 (the blink's red at 3 : 1).
    void texts_read_against_their_ground()
    {
        QFETCH(QString, palette);
        QFETCH(Scene, scene);
        QFETCH(double, minimum);
        use_palette(palette);
        QWidget& widget = scene(new_game(), dialogs_);
        QVERIFY(widget.isVisible());
        const double measured = text_contrast(text_area(widget));
        QVERIFY2(measured >= minimum, qPrintable(QStringLiteral("%1 : 1").arg(measured, 0, 'f', 2)));
    }

    void dialog_texts_read_against_their_ground_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("kind");
        for (const char* palette : {"default", "dark"}) {
            for (const char* kind : {"message box", "password prompt"})
                QTest::addRow("%s, %s palette", kind, palette) << palette << kind;
        }
    }

    // Catches a dialog left in the desktop's palette while the windows behind it are not: its
    // text, its field and the captions of its buttons.
    void dialog_texts_read_against_their_ground()
    {
        QFETCH(QString, palette);
        QFETCH(QString, kind);
        use_palette(palette);
        QStringList too_faint;
        int measured = 0;
        open_dialog(kind, [&](QWidget& dialog) {
            QList<QWidget*> texts;
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts.append(label);
            for (QWidget* w : dialog.findChildren<QPushButton*>())
                texts.append(w);
            for (QWidget* w : dialog.findChildren<QLineEdit*>())
                texts.append(w);
            for (QWidget* w : texts) {
                ++measured;
                const double ratio = text_contrast(text_area(*w));
                if (ratio < 4.5)
                    too_faint.append(
                        QStringLiteral("%1 %2 : 1").arg(w->metaObject()->className()).arg(ratio, 0, 'f', 2));
            }
        });
        QVERIFY(measured >= (kind == "message box" ? 2 : 4));
        QVERIFY2(too_faint.isEmpty(), qPrintable(too_faint.join(", ")));
    }

    void windows_look_the_same_under_a_dark_palette_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("title") << Scene([](Game& game, ScriptedDialogs&) -> QWidget& {
            game.open();
            return game.start();
        });
        QTest::newRow("level 1 in play") << Scene([](Game& game, ScriptedDialogs&) -> QWidget& {
            LevelWindow& window = started_level(game, 1);
            click(window, hot_spot_centre(window, 2, 1));
            tick(window.timer2());
            return window;
        });
        QTest::newRow("level 3 on load")
            << Scene([](Game& game, ScriptedDialogs&) -> QWidget& { return shown_level(game, 3); });
        QTest::newRow("game over") << Scene([](Game& game, ScriptedDialogs&) -> QWidget& {
            game.game_over().show();
            return game.game_over();
        });
        QTest::newRow("victory") << Scene([](Game& game, ScriptedDialogs&) -> QWidget& {
            game.game_end().show();
            return game.game_end();
        });
    }

    // Catches any colour of a window that still comes from the desktop: the same moment of the
    // game looks the same, pixel for pixel, under the default and a dark palette.
    void windows_look_the_same_under_a_dark_palette()
    {
        QFETCH(Scene, scene);
        QImage grabs[2];
        for (int i : {0, 1}) {
            use_palette(i == 0 ? QStringLiteral("default") : QStringLiteral("dark"));
            grabs[i] = scene(new_game(), dialogs_).grab().toImage();
            game_.reset();
        }
        QVERIFY(grabs[0] == grabs[1]);
    }

    void captions_fit_at_every_desktop_text_size_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<Scene>("scene");
        const std::pair<const char*, Scene> captions[] = {
            {"start game",
             [](Game& game, ScriptedDialogs&) -> QWidget& {
                 game.open();
                 return child(game.start(), "Command1");
             }},
            {"exit game",
             [](Game& game, ScriptedDialogs&) -> QWidget& {
                 return child(shown_level(game, 1), "exit_cmd");
             }},
            {"next level",
             [](Game& game, ScriptedDialogs&) -> QWidget& {
                 return child(shown_level(game, 2), "next_game_cmd");
             }},
            {"set game time",
             [](Game& game, ScriptedDialogs& dialogs) -> QWidget& {
                 LevelWindow& window = shown_level(game, 1);
                 dialogs.answers = {right_password()};
                 double_click(window, twips_point(100, 3000));
                 return child(window, "set_game_time");
             }},
        };
        for (const qreal points : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 18.0, 20.0}) {
            for (const auto& [caption, scene] : captions)
                QTest::addRow("%s at %g pt", caption, points) << points << scene;
        }
    }

    // Catches a caption cut off, or drawn over its button's frame, when the desktop's text is
    // larger than the default: the button keeps its size and its caption shrinks to fit. The
    // caption's pixels are what differs from the same button drawn without it.
    void captions_fit_at_every_desktop_text_size()
    {
        QFETCH(qreal, points);
        QFETCH(Scene, scene);
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
        auto& button = static_cast<QPushButton&>(scene(new_game(), dialogs_));
        QVERIFY(button.isVisible());
        const QString fault = caption_outside_frame(button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
