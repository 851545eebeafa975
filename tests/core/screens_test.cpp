#include "core/screens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Catches a mistyped rectangle in the table of screens: a window or click area that does not
// fall on whole pixels, a click area out of its window's reach, or a window wider or taller
// than its picture, which would show a bare strip beside it.
TEST(Screens, RectanglesKeepTheirInvariants)
{
    std::set<std::string> names;
    for (const ScreenRecord* screen : screen::all) {
        SCOPED_TRACE(std::string(screen->name));
        names.insert(std::string(screen->name));
        const Rect& window = screen->client_area;
        const Rect& click = screen->click_area;
        for (int v : {window.left, window.top, window.width, window.height, click.left, click.top,
                      click.width, click.height})
            EXPECT_EQ(v % twips_per_pixel, 0);
        EXPECT_FALSE(screen->click_area_name.empty());
        EXPECT_TRUE(click.width > 0 && click.height > 0);
        EXPECT_TRUE(click.left >= 0 && click.top >= 0 && click.right() <= window.width
                    && click.bottom() <= window.height);
        if (!screen->picture.empty()) {
            EXPECT_LE(twips_to_pixels(window.width), screen_picture_width_px);
            EXPECT_LE(twips_to_pixels(window.height), screen_picture_height_px);
        }
    }
    EXPECT_EQ(names.size(), screen::all.size());
}

}  // namespace
