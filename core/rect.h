#pragma once

// A rectangle in twips (15 per pixel), measured from the top-left corner of what holds it: its
// picture, its window's client area, or the screen.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(int x, int y) const
    {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr int twips_per_pixel = 15;

// Twips to whole pixels, as the windows are laid out: a part of a pixel is dropped.
constexpr int twips_to_pixels(int twips)
{
    return twips / twips_per_pixel;
}
