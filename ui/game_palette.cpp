/*
 * Builds the palette once from a table and hands out copies of it. A row gives a role one colour
 * for the active and inactive groups and one for the disabled group. A loop writes the rows into a
 * QPalette, which game_palette() keeps for later calls.
 */
#include "ui/game_palette.h"

#include <initializer_list>

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QColor active;  // also inactive
    QColor disabled;
};

// Qt's own light palette (Fusion's), so that the windows look as they always have where the
// desktop is light.
QPalette make_game_palette()
{
    const QColor face(239, 239, 239);
    const QColor highlight(48, 140, 198);
    const QColor disabled_text(190, 190, 190);
    // A role without a row would stay unset, and a widget would then resolve it from elsewhere,
    // such as the desktop's palette. A role that a newer Qt adds therefore needs a row too, as
    // Accent has.
    const std::initializer_list<RoleColour> roles = {
        {QPalette::WindowText, Qt::black, disabled_text},
        {QPalette::Button, face, face},
        {QPalette::Light, Qt::white, Qt::white},
        {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
        {QPalette::Dark, QColor(159, 159, 159), disabled_text},
        {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
        {QPalette::Text, Qt::black, disabled_text},
        {QPalette::BrightText, Qt::white, Qt::white},
        {QPalette::ButtonText, Qt::black, disabled_text},
        {QPalette::Base, Qt::white, face},
        {QPalette::Window, face, face},
        {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
        {QPalette::Highlight, highlight, QColor(145, 145, 145)},
        {QPalette::HighlightedText, Qt::white, Qt::white},
        {QPalette::Link, Qt::blue, Qt::blue},
        {QPalette::LinkVisited, Qt::magenta, Qt::magenta},
        {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
        {QPalette::NoRole, Qt::black, Qt::black},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, Qt::black, Qt::black},
        {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, highlight, QColor(145, 145, 145)},
#endif
    };
    QPalette palette;
    for (const RoleColour& entry : roles) {
        palette.setColor(QPalette::Active, entry.role, entry.active);
        // The same colour as for Active, so a window does not change its look when it loses the
        // focus.
        palette.setColor(QPalette::Inactive, entry.role, entry.active);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
    return palette;
}

}  // namespace

QPalette game_palette()
{
    // Made on the first call. Callers get a copy, so changing theirs leaves this one as it is.
    static const QPalette palette = make_game_palette();
    return palette;
}
