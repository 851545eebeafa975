#pragma once

#include "core/colour.h"
#include "core/rect.h"

#include <QColor>
#include <QPoint>
#include <QRect>

// The windows' layout numbers are twips; Qt wants pixels.
constexpr int px(int twips) { return twips / twips_per_pixel; }

inline QPoint twips_point(int x, int y) { return {px(x), px(y)}; }

inline QRect twips_rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline QRect twips_rect(const Rect& r) { return twips_rect(r.left, r.top, r.width, r.height); }

// 0x00BBGGRR, as the game's data gives colours.
inline QColor to_qcolor(Colour c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
