#include "startup/command_line.h"

#include "core/app_identity.h"
#include "startup/printable_text.h"
#include "startup/toolkit_options.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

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

// The toolkit reads "-name value" (and "--name value") but, for most of its options, not
// "-name=value": given -platform=offscreen it would quietly try its default platform instead.
// So each option this reader accepted is handed on as "-name value", its value's bytes as they
// came. Called only on arguments that parsed, which are all options of the toolkit.
std::vector<std::string> toolkit_words(int argc, char** argv)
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
    return arguments;
}

Exit usage_error(const QString& message)
{
    return Exit::error(
        2, printable_text(message),
        QStringLiteral("Try '%1 --help' for more information.").arg(QLatin1String(app_identity::name)));
}

}  // namespace

std::variant<Exit, ToolkitStart> read_command_line(int argc, char** argv)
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
    for (const ToolkitOption& toolkit_option : toolkit_options) {
        QCommandLineOption option(QString::fromLatin1(toolkit_option.name.data(),
                                                      static_cast<qsizetype>(toolkit_option.name.size())));
        if (toolkit_option.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (parser.isSet(help))
        return Exit{0, help_text()};
    if (parser.isSet(version))
        return Exit{0,
                    QStringLiteral("%1 %2\n").arg(QLatin1String(app_identity::name),
                                                  QLatin1String(app_identity::version))};
    if (!parser.positionalArguments().isEmpty())
        return usage_error(QStringLiteral("unexpected argument '%1'; the game takes none.")
                               .arg(parser.positionalArguments().constFirst()));
    std::vector<std::string> words = toolkit_words(argc, argv);
    PlatformRequest request = PlatformRequest::read(words);
    return ToolkitStart{ToolkitArguments(std::move(words)), std::move(request)};
}
