#include "startup/platform_start_failure.h"

#include "startup/printable_text.h"

#include <QStringList>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The toolkit's texts that this reads (the same in Qt 6.4 and 6.8), and the category of its
// plugin loader's own lines, which say that a platform failed or what a platform may need,
// never what it met.
constexpr auto no_platform_started = "no Qt platform plugin could be initialized"_L1;
constexpr auto available_platforms = "Available platform plugins are: "_L1;
constexpr auto plugin_not_found = "Could not find the Qt platform plugin \""_L1;
constexpr auto plugin_not_loaded = "Could not load the Qt platform plugin \""_L1;
constexpr auto plugin_loader = "qt.qpa.plugin"_L1;

QString quoted(const QString& text)
{
    return u'"' + printable_text(text) + u'"';
}

QString quoted_list(const QStringList& names)
{
    QStringList quoted_names;
    for (const QString& name : names)
        quoted_names.append(quoted(name));
    return quoted_names.join(", "_L1);
}

// The platform named at the start of a plugin message, up to its closing quote.
std::optional<QString> platform_named(const QString& text, QLatin1StringView start)
{
    if (!text.startsWith(start))
        return std::nullopt;
    const qsizetype end = text.indexOf(u'"', start.size());
    if (end < 0)
        return std::nullopt;
    return text.mid(start.size(), end - start.size());
}

// The toolkit's list of the platforms there are, from its fatal text; empty where it gives none.
QString platforms_available(const QString& fatal_text)
{
    const qsizetype start = fatal_text.indexOf(available_platforms);
    if (start < 0)
        return {};
    QString list = fatal_text.mid(start + available_platforms.size()).section(u'\n', 0, 0).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    return list.isEmpty() ? "no platform is installed."_L1 : "the platforms available are: "_L1 + list + u'.';
}

// A line a platform logged on its way: what it met, rather than the loader's word on it.
bool is_platform_line(const LoggedMessage& message)
{
    return (message.type == QtWarningMsg || message.type == QtCriticalMsg) && message.category != plugin_loader;
}

}  // namespace

Exit describe_platform_start_failure(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                                     const QString& fatal_text)
{
    QStringList not_found;
    QStringList not_started;  // "name": reason
    QString reason;           // the last line of the platform being tried
    for (const LoggedMessage& message : logged) {
        if (const std::optional<QString> missing = platform_named(message.text, plugin_not_found)) {
            not_found.append(*missing);
            reason.clear();
        } else if (const std::optional<QString> failed = platform_named(message.text, plugin_not_loaded)) {
            not_started.append(quoted(*failed) + ": "_L1
                               + (reason.isEmpty() ? "the toolkit gave no reason."_L1 : reason));
            reason.clear();
        } else if (is_platform_line(message)) {
            reason = printable_text(message.text.simplified());
        }
    }

    const bool named = request.platform_argument.has_value();
    QStringList parts;
    if (!not_found.isEmpty()) {
        const bool one = not_found.size() == 1;
        parts.append(named ? (one ? "unknown platform "_L1 : "unknown platforms "_L1) + quoted_list(not_found)
                                 + " (-platform)"_L1
                           : (one ? "the platform "_L1 : "the platforms "_L1) + quoted_list(not_found)
                                 + (one ? " is not installed"_L1 : " are not installed"_L1));
    }
    for (qsizetype i = 0; i < not_started.size(); ++i)
        parts.append((i == 0 ? "cannot start the platform "_L1 : "nor the platform "_L1) + not_started[i]);

    const QString available = platforms_available(fatal_text);
    if (!not_found.isEmpty())
        return Exit::error(named ? 2 : 1, parts.join("; "_L1) + "; "_L1 + available);
    if (!parts.isEmpty())
        return Exit::error(1, parts.join("; "_L1));
    if (named)  // nothing of what it says was tried
        return Exit::error(2, "-platform "_L1 + quoted(*request.platform_argument) + " names no platform; "_L1 + available);
    if (!fatal_text.contains(no_platform_started))
        return Exit::error(1, "cannot start the window system: "_L1 + printable_text(fatal_text.simplified()));
    return Exit::error(1, "cannot start the window system: the toolkit gave no reason"_L1
                              + (available.isEmpty() ? "."_L1 : "; "_L1 + available));
}

Exit describe_platform_without_screen(const QString& platform_name)
{
    return Exit::error(1, "cannot start the platform "_L1 + quoted(platform_name) + ": it has no screen."_L1);
}
