#pragma once

#include <QFont>
#include <QString>

// The bundled Ming-style font: the family inside :/fonts/GameMing-subset.otf.
inline constexpr const char* bundled_font_family = "GameMing";
inline constexpr const char* bundled_font_resource = ":/fonts/GameMing-subset.otf";
// The family the windows ask for.
inline const QString ming_family = QStringLiteral("新細明體");

// Registers the bundled font, lets "新細明體" fall to it where the system has no such family,
// and puts it behind the application's default font so that texts in message boxes, prompts
// and buttons find Chinese glyphs on a system without any. Call once, after QApplication.
void install_game_fonts();

// "新細明體" at point_size: normal weight, no italic, underline or strike-through.
QFont ming_font(qreal point_size);
