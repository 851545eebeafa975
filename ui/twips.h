#pragma once

#include "core/colour.h"
#include "core/rect.h"

#include <QColor>
#include <QPoint>
#include <QRect>

// The windows' layout numbers are twips; Qt wants pixels. Header only, on Qt's Gui types: the
// picture generator paints in the same pixels as the windows lay out.
constexpr QPoint twips_point(int x, int y)
{
    return {twips_to_pixels(x), twips_to_pixels(y)};
}

constexpr QRect twips_rect(int left, int top, int width, int height)
{
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height)};
}

constexpr QRect twips_rect(const Rect& r)
{
    return twips_rect(r.left, r.top, r.width, r.height);
}

// 0x00BBGGRR, as the game's data gives colours.
inline QColor to_qcolor(Colour c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
