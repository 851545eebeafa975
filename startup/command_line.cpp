#include "startup/command_line.h"

#include "app/app_identity.h"
#include "startup/printable_text.h"
#include "startup/program_output.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The options that QGuiApplication, QApplication and the X11 platform read for themselves,
// with whether each takes a value. They are accepted here, hidden from --help, and left in
// argv for the application object.
struct ToolkitOption {
    const char* name;
    bool takes_value;
};
// A table aligned by hand.
// clang-format off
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
// clang-format on

QString help_text()
{
    return QStringLiteral("Usage: %1 [options]\n"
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
// environment or on the command line, or a platform chosen. Without one the toolkit would
// only fail to reach its default display; this says what is missing before it is started.
// Windows' own platform always has the desktop to open windows on.
bool display_available([[maybe_unused]] const QCommandLineParser& parser)
{
#ifdef Q_OS_WIN
    return true;
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
#endif
}

const ToolkitOption* find_toolkit_option(std::string_view name)
{
    for (const ToolkitOption& option : toolkit_options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// The toolkit reads "-name value" (and "--name value") but, for most of its options, not
// "-name=value": given -platform=offscreen it would quietly try its default platform instead.
// So each option this reader accepted is handed on as "-name value", its value's bytes as they
// came. Called only on arguments that parsed, which are all options of the toolkit.
ToolkitArguments toolkit_arguments(int argc, char** argv)
{
    std::vector<std::string> arguments{argc > 0 ? argv[0] : ""};
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--")
            break;  // what follows would be positional, and there was none
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with('-') ? 1 : 0;
        argument.remove_prefix(dashes);
        const std::size_t assign = argument.find('=');
        const std::string_view name = argument.substr(0, assign);
        const ToolkitOption* option = dashes > 0 ? find_toolkit_option(name) : nullptr;
        if (option == nullptr) {  // not after a successful parse; handed on as it came
            arguments.emplace_back(argv[i]);
            continue;
        }
        // Built by append: gcc 12 at -O3 warns falsely (-Wrestrict) on "-" + std::string.
        arguments.emplace_back(1, '-').append(name);
        if (!option->takes_value)
            continue;
        if (assign != std::string_view::npos)
            arguments.emplace_back(argument.substr(assign + 1));
        else if (i + 1 < argc)
            arguments.emplace_back(argv[++i]);
    }
    return ToolkitArguments(std::move(arguments));
}

int usage_error(const QString& message)
{
    const QString name = QLatin1String(app_identity::name);
    write_program_output(
        OutputStream::standard_error,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, printable_text(message)));
    return 2;
}

}  // namespace

std::variant<int, ToolkitArguments> answer_command_line(int argc, char** argv)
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
        if (toolkit.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (parser.isSet(help)) {
        write_program_output(OutputStream::standard_output, help_text());
        return 0;
    }
    if (parser.isSet(version)) {
        write_program_output(OutputStream::standard_output,
                             QStringLiteral("%1 %2\n").arg(QLatin1String(app_identity::name),
                                                           QLatin1String(app_identity::version)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(QStringLiteral("unexpected argument '%1'; the game takes none.")
                               .arg(parser.positionalArguments().constFirst()));
    if (!display_available(parser)) {
        write_program_output(
            OutputStream::standard_error,
            QStringLiteral("%1: the game needs a graphical display, but none is set "
                           "(DISPLAY or WAYLAND_DISPLAY): start it from a desktop session.\n")
                .arg(QLatin1String(app_identity::name)));
        return 1;
    }
    return toolkit_arguments(argc, argv);
}
