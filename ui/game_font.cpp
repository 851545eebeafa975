#include "ui/game_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

void install_game_fonts()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(bundled_font_resource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return;  // the resource is linked in; without it there is nothing to fall back to
    const QString& bundled = families.first();

    // A system that has the family (with its fuller glyph set) keeps it.
    if (!QFontDatabase::hasFamily(ming_family))
        QFont::insertSubstitution(ming_family, bundled);

    // Further families of a font are its fallbacks: Chinese text in the default font takes
    // glyphs from the bundled one when the system font has none. Setting it without a class
    // name also replaces the theme's per-widget fonts, which would otherwise lack the fallback.
    QFont app_font = QApplication::font();
    // The default is often an alias such as "Sans Serif" that only the system's font matcher
    // knows; a family list skips it, so name the family it resolves to, which keeps Latin text
    // in the system's own sans-serif.
    QStringList chain{QFontInfo(app_font).family()};
    if (!chain.contains(bundled))
        chain.append(bundled);
    app_font.setFamilies(chain);
    QApplication::setFont(app_font);
}

QFont ming_font(qreal point_size)
{
    QFont font(ming_family);
    font.setPointSizeF(point_size);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
