#pragma once

// A rectangle in twips (15 per pixel), measured from the top-left corner of its picture.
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
        return left < other.right() && other.left < right() && top < other.bottom()
            && other.top < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr int twips_per_pixel = 15;
