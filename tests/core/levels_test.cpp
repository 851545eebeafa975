/*
 * Checks the table of levels in two ways. The first test compares the rectangles with each other
 * and with the picture, for each difference on both sides; the second compares the remaining
 * fields with a table written out here. Rectangles are in twips, measured from the corner of their
 * own picture.
 */
#include "core/levels.h"

#include <gtest/gtest.h>

namespace {

// Catches a mistyped rectangle: the tables' own invariants must hold on every level.
TEST(Levels, RectanglesKeepTheirInvariants)
{
    const Rect picture{0, 0, picture_width_px * twips_per_pixel, picture_height_px * twips_per_pixel};
    for (const LevelRecord& record : levels()) {
        SCOPED_TRACE(std::string(record.name));
        for (int k = 1; k <= record.difference_count(); ++k) {
            const Difference& d = record.difference(k);
            for (int side : {left_picture, right_picture}) {
                const Rect& hot = d.hot_spot[side];
                const Rect& marker = d.marker[side];
                // The marker must enclose the hot-spot; touching edges are allowed.
                EXPECT_TRUE(marker.left <= hot.left && marker.top <= hot.top && hot.right() <= marker.right()
                            && hot.bottom() <= marker.bottom())
                    << "hot-spot " << k << " outside its marker";
                // Only the hot-spot is held to the picture's bounds; the marker may reach past
                // them.
                EXPECT_TRUE(hot.left >= 0 && hot.top >= 0 && hot.right() <= picture.width
                            && hot.bottom() <= picture.height);
                for (int v : {hot.left, hot.top, hot.width, hot.height, marker.left, marker.top, marker.width,
                              marker.height})
                    EXPECT_EQ(v % twips_per_pixel, 0);
                // Starting at k + 1 compares each pair once per side and never a difference with
                // itself. Hot-spots and markers are tested in all four pairings.
                for (int j = k + 1; j <= record.difference_count(); ++j) {
                    const Difference& other = record.difference(j);
                    for (const Rect& mine : {hot, marker})
                        for (const Rect& theirs : {other.hot_spot[side], other.marker[side]})
                            EXPECT_FALSE(mine.intersects(theirs)) << k << " overlaps " << j;
                }
            }
            // Only level 3's differences 2 and 4 lie further right on the right picture.
            const bool shifted = record.number == 3 && (k == 2 || k == 4);
            // A shifted hot-spot moves 120 twips to the right and keeps its top and size; all
            // others must be equal on both sides.
            const Rect expected_right_hot = shifted
                ? Rect{d.hot_spot[0].left + 120, d.hot_spot[0].top, d.hot_spot[0].width, d.hot_spot[0].height}
                : d.hot_spot[0];
            EXPECT_EQ(d.hot_spot[1], expected_right_hot) << k;
            EXPECT_EQ(d.marker[1].left - d.marker[0].left, shifted ? 120 : 0) << k;
        }
    }
}

// Catches a level whose texts, counts, times or way out drift from the game's table of levels.
TEST(Levels, InOrderOfPlay)
{
    const struct {
        const char* name;
        const char* caption;
        const char* start_caption;
        int differences;
        double default_time;
        bool has_next_level;
        bool reveals;
    } expected[] = {
        {"game_1", "我是第一關", "按我開始第一關遊戲", 3, 100, true, true},
        {"game_2", "我是第二關", "按我開始第二關遊戲", 5, 200, true, true},
        {"game_3", "我是第三關", "按我開始第三關遊戲", 10, 300, false, false},
    };
    // Ends the test on a differing count, before rows are paired with levels by position.
    ASSERT_EQ(levels().size(), std::size(expected));
    for (int n = 1; n <= level_count; ++n) {
        const LevelRecord& record = level(n);
        const auto& e = expected[n - 1];
        EXPECT_EQ(record.number, n);
        EXPECT_EQ(record.name, e.name);
        EXPECT_EQ(record.caption, e.caption);
        EXPECT_EQ(record.start_caption, e.start_caption);
        EXPECT_EQ(record.difference_count(), e.differences);
        // One message for each hit, so the count must match the differences.
        EXPECT_EQ(static_cast<int>(record.progress_messages.size()), e.differences);
        EXPECT_EQ(record.default_time, e.default_time);
        EXPECT_EQ(record.has_next_level, e.has_next_level);
        EXPECT_EQ(record.time_out_reveals_missed, e.reveals);
    }
    // Level numbers start at 1, so 0 and 4 lie just outside either end.
    EXPECT_THROW(level(0), std::out_of_range);
    EXPECT_THROW(level(4), std::out_of_range);
}

}  // namespace
