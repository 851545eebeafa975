#include "core/app_identity.h"
#include "startup/command_line.h"

#include <QByteArray>
#include <QList>
#include <QtTest>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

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

// The start-up's reading of the command line, before any application object.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Catches an option handed on in a spelling the toolkit misreads (-name=value), a value
    // whose bytes change on the way, or a platform read otherwise than the toolkit reads what
    // it is handed: the last one, a value that looks like an option included.
    void toolkit_is_handed_its_options_as_it_reads_them_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QList<QByteArray>>("handed_on");
        QTest::addColumn<QString>("platform");
        using Words = QList<QByteArray>;
        const QString none = QStringLiteral("none");
        QTest::newRow("nothing") << Words{} << Words{} << none;
        QTest::newRow("-name=value") << Words{"-platform=offscreen", "--display=:1"}
                                     << Words{"-platform", "offscreen", "-display", ":1"}
                                     << QStringLiteral("\"offscreen\"");
        QTest::newRow("two dashes, values apart")
            << Words{"--platform", "xcb", "--reverse", "--style", "fusion"}
            << Words{"-platform", "xcb", "-reverse", "-style", "fusion"} << QStringLiteral("\"xcb\"");
        QTest::newRow("the last of each")
            << Words{"-platform", "a", "-display", ":1", "-platform=b", "-display", ":2"}
            << Words{"-platform", "a", "-display", ":1", "-platform", "b", "-display", ":2"}
            << QStringLiteral("\"b\"");
        QTest::newRow("empty values")
            << Words{"-platform=", "-display", ""} << Words{"-platform", "", "-display", ""}
            << QStringLiteral("\"\"");
        QTest::newRow("bytes as they came") << Words{"-display=\xff\xfe"} << Words{"-display", "\xff\xfe"}
                                            << none;
        // The toolkit passes over -style on its own, then reads its value as -platform.
        QTest::newRow("a value read as -platform")
            << Words{"-style=-platform", "-sync"} << Words{"-style", "-platform", "-sync"}
            << QStringLiteral("\"-sync\"");
        // -platformtheme takes the next word whatever it is.
        QTest::newRow("-platform as a value the toolkit takes")
            << Words{"-platformtheme", "-platform", "-platform", "xcb"}
            << Words{"-platformtheme", "-platform", "-platform", "xcb"} << QStringLiteral("\"xcb\"");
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
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
