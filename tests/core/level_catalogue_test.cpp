/*
 * Checks the level catalogue against rules that its hand-entered rectangles, texts and counts must
 * keep. Geometry is compared in twips, on both pictures of every level; the order of play and the
 * marker circles are checked against literal values.
 */
#include "level_catalogue.h"
#include "level_rules.h"

#include <gtest/gtest.h>

namespace {

// Integer division, exact only for whole-pixel twips.
int px(int twips) { return twips / twips_per_pixel; }

// Catches a mistyped rectangle: the tables' own invariants must hold on every level.
TEST(LevelCatalogue, RectanglesKeepTheirInvariants)
{
    // The catalogue's rectangles are in twips, so the picture's size is converted to match.
    const Rect picture{0, 0, picture_width_px * twips_per_pixel, picture_height_px * twips_per_pixel};
    for (const LevelRecord& record : level_catalogue()) {
        SCOPED_TRACE(std::string(record.screen));
        // Differences are numbered from 1.
        for (int k = 1; k <= record.difference_count(); ++k) {
            const Difference& d = record.difference(k);
            for (int side : {left_picture, right_picture}) {
                const Rect& hot = d.hot_spot[side];
                const Rect& marker = d.marker[side];
                // A marker must enclose its hot-spot, so that the circle surrounds the place
                // clicked. Only the hot-spot is held to the picture's edges below.
                EXPECT_TRUE(marker.left <= hot.left && marker.top <= hot.top
                            && hot.right() <= marker.right() && hot.bottom() <= marker.bottom())
                    << "hot-spot " << k << " outside its marker";
                EXPECT_TRUE(hot.left >= 0 && hot.top >= 0 && hot.right() <= picture.width
                            && hot.bottom() <= picture.height);
                // Whole multiples keep the conversion to pixels free of remainders.
                for (int v : {hot.left, hot.top, hot.width, hot.height, marker.left, marker.top,
                              marker.width, marker.height})
                    EXPECT_EQ(v % twips_per_pixel, 0);
                // Starting at k + 1 visits each pair once. Hot-spots are also tested against the
                // other difference's marker, so no click area lies under a foreign circle.
                for (int j = k + 1; j <= record.difference_count(); ++j) {
                    const Difference& other = record.difference(j);
                    for (const Rect& mine : {hot, marker})
                        for (const Rect& theirs : {other.hot_spot[side], other.marker[side]})
                            EXPECT_FALSE(mine.intersects(theirs)) << k << " overlaps " << j;
                }
            }
            // Level 3's differences 2 and 4 sit 120 twips further right on the right picture; all
            // others have the same hot-spot on both.
            const bool shifted = record.number == 3 && (k == 2 || k == 4);
            const Rect expected_right_hot = shifted
                ? Rect{d.hot_spot[0].left + 120, d.hot_spot[0].top, d.hot_spot[0].width, d.hot_spot[0].height}
                : d.hot_spot[0];
            EXPECT_EQ(d.hot_spot[1], expected_right_hot) << k;
            // The marker has to move with its hot-spot: a left edge at 1000 would become 1120.
            EXPECT_EQ(d.marker[1].left - d.marker[0].left, shifted ? 120 : 0) << k;
        }
    }
}

// Catches a catalogue whose texts or counts drift from the levels' rules.
TEST(LevelCatalogue, LevelsInOrderOfPlay)
{
    const char* captions[] = {"我是第一關", "我是第二關", "我是第三關"};
    const char* starts[] = {"按我開始第一關遊戲", "按我開始第二關遊戲", "按我開始第三關遊戲"};
    const int counts[] = {3, 5, 10};
    for (int n = 1; n <= level_count; ++n) {
        const LevelRecord& record = level(n);
        EXPECT_EQ(record.screen, "game_" + std::to_string(n));
        EXPECT_EQ(record.caption, captions[n - 1]);
        EXPECT_EQ(record.start_caption, starts[n - 1]);
        EXPECT_EQ(record.difference_count(), counts[n - 1]);
        // One progress message per difference, so every find has its text.
        EXPECT_EQ(static_cast<int>(level_rules(n).progress_messages.size()), counts[n - 1]);
        EXPECT_EQ(record.is_last(), n == 3);
    }
    // Levels count from 1, and the numbers just outside either end must throw.
    EXPECT_THROW(level(0), std::out_of_range);
    EXPECT_THROW(level(4), std::out_of_range);
}

// Catches a marker drawn as an ellipse or off-centre instead of the largest centred circle.
TEST(LevelCatalogue, MarkerIsTheLargestCentredCircle)
{
    // The diameter is the marker's shorter side. A marker 615 wide and 375 high would leave 240 to
    // spare, placing the circle 120 in from its left edge.
    EXPECT_EQ(marker_circle(level(1).difference(2).marker[0]), (Rect{1140, 240, 375, 375}));
    EXPECT_EQ(marker_circle(level(3).difference(1).marker[0]), (Rect{0, 1680, 375, 375}));
    EXPECT_EQ(marker_circle(level(3).difference(6).marker[1]), (Rect{6360, 4260, 615, 615}));
    EXPECT_EQ(px(marker_circle(level(2).difference(4).marker[0]).left), 260);
    EXPECT_EQ(marker_style.colour, colour::red);
    EXPECT_EQ(marker_style.border_width_px, 2);
}

}  // namespace
