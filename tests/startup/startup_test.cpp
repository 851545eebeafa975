#include "core/app_identity.h"
#include "startup/command_line.h"
#include "startup/display_check.h"

#include <QByteArray>
#include <QList>
#include <QtTest>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr const char* variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The command line's reading of a list of arguments after the program's name.
std::variant<Exit, ToolkitStart> read(const QList<QByteArray>& arguments)
{
    std::vector<QByteArray> words{QByteArray(app_identity::name)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return read_command_line(static_cast<int>(words.size()), argv.data());
}

// An argument as the toolkit reads it: its value in quotes, or none when not given.
QString shown(const std::optional<QString>& argument)
{
    return argument ? u'"' + *argument + u'"' : QStringLiteral("none");
}

QList<QByteArray> handed_on(ToolkitStart& start)
{
    QList<QByteArray> words;
    for (int i = 1; i < start.arguments.argc(); ++i)
        words.append(start.arguments.argv()[i]);
    return words;
}

}  // namespace

// The start-up's reading of the command line and the environment, before any application object.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // None of the caller's displays or platforms: each case sets its own.
    void init()
    {
        for (const char* name : variables)
            qunsetenv(name);
    }

    // Catches an option handed on in a spelling the toolkit misreads (-name=value), a value
    // whose bytes change on the way, or a platform or display read otherwise than the toolkit
    // reads what it is handed: the last of each, a value that looks like an option included.
    void toolkit_is_handed_its_options_as_it_reads_them_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QList<QByteArray>>("handed_on");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        using Words = QList<QByteArray>;
        const QString none = QStringLiteral("none");
        QTest::newRow("nothing") << Words{} << Words{} << none << none;
        QTest::newRow("-name=value") << Words{"-platform=offscreen", "--display=:1"}
                                     << Words{"-platform", "offscreen", "-display", ":1"}
                                     << QStringLiteral("\"offscreen\"") << QStringLiteral("\":1\"");
        QTest::newRow("two dashes, values apart")
            << Words{"--platform", "xcb", "--reverse", "--style", "fusion"}
            << Words{"-platform", "xcb", "-reverse", "-style", "fusion"} << QStringLiteral("\"xcb\"") << none;
        QTest::newRow("the last of each")
            << Words{"-platform", "a", "-display", ":1", "-platform=b", "-display", ":2"}
            << Words{"-platform", "a", "-display", ":1", "-platform", "b", "-display", ":2"}
            << QStringLiteral("\"b\"") << QStringLiteral("\":2\"");
        QTest::newRow("empty values")
            << Words{"-platform=", "-display", ""} << Words{"-platform", "", "-display", ""}
            << QStringLiteral("\"\"") << QStringLiteral("\"\"");
        QTest::newRow("bytes as they came") << Words{"-display=\xff\xfe"} << Words{"-display", "\xff\xfe"}
                                            << none << u'"' + QString::fromLocal8Bit("\xff\xfe") + u'"';
        // The toolkit passes over -style on its own, then reads its value as -platform.
        QTest::newRow("a value read as -platform")
            << Words{"-style=-platform", "-sync"} << Words{"-style", "-platform", "-sync"}
            << QStringLiteral("\"-sync\"") << none;
        // -platformtheme takes the next word whatever it is.
        QTest::newRow("-platform as a value the toolkit takes")
            << Words{"-platformtheme", "-platform", "-platform", "xcb"}
            << Words{"-platformtheme", "-platform", "-platform", "xcb"} << QStringLiteral("\"xcb\"") << none;
    }
    void toolkit_is_handed_its_options_as_it_reads_them()
    {
        QFETCH(QList<QByteArray>, arguments);
        std::variant<Exit, ToolkitStart> result = read(arguments);
        if (const Exit* exit = std::get_if<Exit>(&result))
            QFAIL(qPrintable(exit->text));
        ToolkitStart& start = std::get<ToolkitStart>(result);
        QTEST(handed_on(start), "handed_on");
        QTEST(shown(start.request.platform_argument), "platform");
        QTEST(shown(start.request.display_argument), "display");
    }

    // Catches a start let through with nowhere to open a window, or one stopped although a
    // display or platform is named; an empty variable names none.
    void a_display_or_platform_is_needed_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("starts");
        using Words = QList<QByteArray>;
        QTest::newRow("nothing") << Words{} << QByteArray() << QByteArray() << false;
        QTest::newRow("DISPLAY") << Words{} << QByteArray("DISPLAY") << QByteArray(":0") << true;
        QTest::newRow("WAYLAND_DISPLAY")
            << Words{} << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0") << true;
        QTest::newRow("QT_QPA_PLATFORM")
            << Words{} << QByteArray("QT_QPA_PLATFORM") << QByteArray("offscreen") << true;
        QTest::newRow("empty DISPLAY") << Words{} << QByteArray("DISPLAY") << QByteArray("") << false;
        QTest::newRow("empty WAYLAND_DISPLAY")
            << Words{} << QByteArray("WAYLAND_DISPLAY") << QByteArray("") << false;
        QTest::newRow("-display") << Words{"-display", ":0"} << QByteArray() << QByteArray() << true;
        QTest::newRow("-platform") << Words{"--platform=offscreen"} << QByteArray() << QByteArray() << true;
        QTest::newRow("-style alone") << Words{"-style", "fusion"} << QByteArray() << QByteArray() << false;
    }
    void a_display_or_platform_is_needed()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' platform always has the desktop");
#endif
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, starts);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        std::variant<Exit, ToolkitStart> result = read(arguments);
        const ToolkitStart* start = std::get_if<ToolkitStart>(&result);
        QVERIFY(start != nullptr);
        const std::optional<Exit> exit = missing_display(start->request);
        QCOMPARE(!exit.has_value(), starts);
        if (exit) {
            QCOMPARE(exit->status, 1);
            QCOMPARE(exit->text,
                     QLatin1StringView(app_identity::name)
                         + QStringLiteral(": the game needs a graphical display, but none is set (DISPLAY or "
                                          "WAYLAND_DISPLAY): start it from a desktop session.\n"));
        }
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
