#include "startup/platform_start_failure.h"

#include "startup/printable_text.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The toolkit's texts that this reads (the same in Qt 6.4 and 6.8).
constexpr auto no_platform_started = "no Qt platform plugin could be initialized"_L1;
constexpr auto available_platforms = "Available platform plugins are: "_L1;
constexpr auto plugin_not_found = "Could not find the Qt platform plugin \""_L1;
constexpr auto plugin_not_loaded = "Could not load the Qt platform plugin \""_L1;
constexpr auto x_display_not_reached = "could not connect to display"_L1;
constexpr auto wayland_display_not_reached = "Failed to create wl_display"_L1;

constexpr auto what_to_do_about_a_display =
    "start the game from a desktop session, or name a display that is running."_L1;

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

// The names in a platform choice as the toolkit splits it: "name:argument:...;name:..." with
// empty parts skipped.
QStringList names_in(const QString& choice)
{
    QStringList names;
    for (const QString& entry : choice.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u':', Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            names.append(parts.constFirst());
    }
    return names;
}

// The toolkit's list of the platforms there are, from its fatal text; an empty list when it
// gives none, which it does when there is none.
QStringList platforms_available(const QString& fatal_text)
{
    const qsizetype start = fatal_text.indexOf(available_platforms);
    if (start < 0)
        return {};
    QString list = fatal_text.mid(start + available_platforms.size()).section(u'\n', 0, 0).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    return list.split(", "_L1, Qt::SkipEmptyParts);
}

QString available_text(const QStringList& available)
{
    if (available.isEmpty())
        return "no platform is installed."_L1;
    return "the platforms available are: "_L1 + available.join(", "_L1) + u'.';
}

// Where the platform choice came from: the command line over the environment, as the toolkit
// has it.
struct PlatformChoice {
    enum class Source { command_line, environment, toolkit_default } source;
    QString text;
};

PlatformChoice platform_choice(const PlatformRequest& request)
{
    if (request.platform_argument)
        return {PlatformChoice::Source::command_line, *request.platform_argument};
    if (!request.platform_variable.isEmpty())
        return {PlatformChoice::Source::environment, request.platform_variable};
    return {PlatformChoice::Source::toolkit_default, QString()};
}

// As it was given: -platform ":999", QT_QPA_PLATFORM="nosuch;xcb".
QString given(const QString& where, const QString& value)
{
    return where + (where.startsWith(u'-') ? u' ' : u'=') + quoted(value);
}

// A platform that was asked for but is not there, or a choice that names none.
std::optional<Exit> unknown_platform(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                                     const QStringList& available)
{
    const PlatformChoice choice = platform_choice(request);
    if (choice.source == PlatformChoice::Source::toolkit_default) {
        // Only the toolkit's own choice, so a plugin missing from the installation.
        QStringList missing;
        for (const LoggedMessage& message : logged) {
            if (const std::optional<QString> name = platform_named(message.text, plugin_not_found))
                missing.append(*name);
        }
        if (missing.isEmpty())
            return std::nullopt;
        return Exit::error(1,
                           "the platform "_L1 + quoted_list(missing) + " is not installed; "_L1
                               + available_text(available));
    }

    const bool on_command_line = choice.source == PlatformChoice::Source::command_line;
    const QString where = on_command_line ? "-platform"_L1 : "QT_QPA_PLATFORM"_L1;
    const int status = on_command_line ? 2 : 1;
    const QStringList names = names_in(choice.text);
    if (names.isEmpty())
        return Exit::error(status,
                           given(where, choice.text) + " names no platform; "_L1 + available_text(available));
    QStringList unknown;
    for (const QString& name : names) {
        if (!available.contains(name.toLower()))
            unknown.append(name);
    }
    if (unknown.isEmpty())
        return std::nullopt;
    // The choice itself only when it says more than the names.
    const QString source = unknown == QStringList{choice.text} ? where : given(where, choice.text);
    return Exit::error(status,
                       (unknown.size() == 1 ? "unknown platform "_L1 : "unknown platforms "_L1)
                           + quoted_list(unknown) + " ("_L1 + source + "); "_L1 + available_text(available));
}

// A display the toolkit tried and could not reach, with where its name came from.
struct UnreachedDisplay {
    QString description;
    bool named;  // by the environment or the command line, rather than by nobody
};

UnreachedDisplay unreached_x_display(const PlatformRequest& request, const QString& name)
{
    const bool on_command_line = request.display_argument.has_value();
    if (name.isEmpty())
        return {on_command_line ? "an X display (-display names none)"_L1
                                : "an X display (DISPLAY is not set)"_L1,
                false};
    return {"the X display "_L1 + quoted(name) + (on_command_line ? " (-display)"_L1 : " (DISPLAY)"_L1),
            true};
}

// As the Wayland client library finds it: WAYLAND_DISPLAY or "wayland-0", a socket in
// XDG_RUNTIME_DIR unless it is a path of its own.
UnreachedDisplay unreached_wayland_display(const PlatformRequest& request)
{
    const QString name = request.wayland_display_variable.value_or("wayland-0"_L1);
    const bool named = request.wayland_display_variable.has_value() && !name.isEmpty();
    QStringList sources{request.wayland_display_variable ? "WAYLAND_DISPLAY"_L1
                                                         : "WAYLAND_DISPLAY is not set"_L1};
    QString description = "the Wayland display "_L1 + quoted(name);
    if (!name.startsWith(u'/')) {
        if (request.runtime_directory.isEmpty())
            sources.append("XDG_RUNTIME_DIR is not set"_L1);
        else
            description += " in "_L1 + printable_text(request.runtime_directory);
    }
    return {description + " ("_L1 + sources.join("; "_L1) + u')', named};
}

std::optional<Exit> unreached_display(const PlatformRequest& request,
                                      const std::vector<LoggedMessage>& logged)
{
    std::vector<UnreachedDisplay> displays;
    bool x_seen = false;
    bool wayland_seen = false;
    for (const LoggedMessage& message : logged) {
        if (!x_seen && message.text.startsWith(x_display_not_reached)) {
            x_seen = true;
            displays.push_back(
                unreached_x_display(request, message.text.mid(x_display_not_reached.size()).trimmed()));
        } else if (!wayland_seen && message.text.startsWith(wayland_display_not_reached)) {
            wayland_seen = true;
            displays.push_back(unreached_wayland_display(request));
        }
    }
    // A display somebody named is what they meant; one that nobody named was only a fallback.
    const bool any_named = std::any_of(displays.begin(), displays.end(),
                                       [](const UnreachedDisplay& display) { return display.named; });
    QStringList descriptions;
    for (const UnreachedDisplay& display : displays) {
        if (display.named || !any_named)
            descriptions.append(display.description);
    }
    if (descriptions.isEmpty())
        return std::nullopt;
    return Exit::error(
        1, "cannot reach "_L1 + descriptions.join(", nor "_L1) + ": "_L1 + what_to_do_about_a_display);
}

// Whether a message may say why a platform failed. The platforms log their warnings under
// qt.qpa.*; an uncategorised warning is mostly about something else (the locale, the runtime
// folder), but a critical one is worth telling. The plugin lines only say that it failed.
bool is_reason(const LoggedMessage& message)
{
    const bool telling = message.type == QtCriticalMsg
        || (message.type == QtWarningMsg && message.category.startsWith("qt.qpa"_L1));
    return telling && !message.text.startsWith(plugin_not_found)
        && !message.text.startsWith(plugin_not_loaded);
}

// Anything else: the platforms that failed and the toolkit's last word on why.
Exit other_failure(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                   const QString& fatal_text)
{
    QStringList failed;
    for (const LoggedMessage& message : logged) {
        if (const std::optional<QString> name = platform_named(message.text, plugin_not_loaded))
            failed.append(*name);
    }
    if (failed.isEmpty())
        failed = names_in(platform_choice(request).text);

    QString reason;
    if (!fatal_text.contains(no_platform_started)) {
        reason = printable_text(fatal_text.simplified());
    } else {
        const auto last = std::find_if(logged.rbegin(), logged.rend(), is_reason);
        if (last != logged.rend())
            reason = printable_text(last->text.simplified());
    }
    if (reason.isEmpty())
        reason = "the toolkit gave no reason."_L1;

    const QString what = failed.isEmpty() ? "the window system"_L1
        : failed.size() == 1              ? "the platform "_L1 + quoted_list(failed)
                                          : "the platforms "_L1 + quoted_list(failed);
    return Exit::error(1, "cannot start "_L1 + what + ": "_L1 + reason);
}

}  // namespace

Exit describe_platform_start_failure(const PlatformRequest& request, const std::vector<LoggedMessage>& logged,
                                     const QString& fatal_text)
{
    if (fatal_text.contains(no_platform_started)) {
        if (std::optional<Exit> failure = unknown_platform(request, logged, platforms_available(fatal_text)))
            return *failure;
        if (std::optional<Exit> failure = unreached_display(request, logged))
            return *failure;
    }
    return other_failure(request, logged, fatal_text);
}

Exit describe_platform_without_screen(const QString& platform_name)
{
    return Exit::error(1, "cannot start the platform "_L1 + quoted(platform_name) + ": it has no screen."_L1);
}
