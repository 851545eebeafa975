/*
 * Decides from argv and the environment whether the game may start, before an application object
 * exists. The arguments are copied into a parser that knows the program's two options and a table
 * of toolkit options, and the result then passes through checks in a fixed order: parse errors,
 * help, version, stray arguments, display. The first check that applies prints its text and gives
 * an exit status; passing them all gives an empty optional. argv is left unchanged.
 */
#include "app/command_line.h"

#include "app/app_identity.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The options that QGuiApplication, QApplication and the X11 platform read for themselves,
// with whether each takes a value. They are accepted here, hidden from --help, and left in
// argv for the application object.
struct ToolkitOption {
    const char* name;
    bool takes_value;
};
// The flag must match how the toolkit reads the option. Were "style" marked false, "-style fusion"
// would leave "fusion" as a stray argument and end the program with status 2.
constexpr ToolkitOption toolkit_options[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},          {"reverse", false},
    {"display", true},    {"name", true},               {"geometry", true},
    {"title", true},      {"icon", true},               {"visual", true},
    {"style", true},      {"stylesheet", true},         {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},
    {"testability", false}, {"qmljsdebugger", true},
};

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString help_text()
{
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "\n"
               "Spot the difference (找不同): find what differs between two pictures, in three\n"
               "levels against the clock.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  -v, --version  Show the version and exit.\n"
               "\n"
               "The toolkit's own options work too, for example -platform, -display, -style and\n"
               "-reverse (see the Qt documentation).\n")
        .arg(QLatin1String(app_identity::name));
}

// Whether the toolkit has somewhere to open windows: an X or Wayland display named in the
// environment or on the command line, or a platform chosen. Without one the toolkit aborts
// with advice about reinstalling.
bool display_available(const QCommandLineParser& parser)
{
    // A variable set to an empty string counts as unset, so DISPLAY="" alone does not pass.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    // Presence is enough here; the value given is not checked.
    return parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
}

int usage_error(const QString& message)
{
    const QString name = QLatin1String(app_identity::name);
    // Both values go in through one arg() call, which substitutes in a single pass: a "%1" typed
    // by the user and quoted in the message stays as typed.
    print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, message));
    return 2;
}

}  // namespace

std::optional<int> answer_command_line(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // As the toolkit reads them: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption& toolkit : toolkit_options) {
        QCommandLineOption option(QLatin1String(toolkit.name));
        // A value name is what makes the parser expect a value; without one the option is a plain
        // switch.
        if (toolkit.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() reports failure instead of exiting as process() would, and needs no application
    // object. As errors come first, "--help --bogus" ends with status 2 and no help.
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, help_text());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(app_identity::name),
                                                     QLatin1String(app_identity::version)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(QStringLiteral("unexpected argument '%1'; the game takes none.")
                               .arg(parser.positionalArguments().constFirst()));
    // Comes last so that help, version and usage errors are answered without a display.
    if (!display_available(parser)) {
        print(stderr, QStringLiteral("%1: the game needs a graphical display, but none is set "
                                     "(DISPLAY or WAYLAND_DISPLAY): start it from a desktop session.\n")
                          .arg(QLatin1String(app_identity::name)));
        return 1;
    }
    return std::nullopt;
}
