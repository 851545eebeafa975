#include "level.h"
#include "time_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using Outcome = Level::Outcome;

// Ticks the countdown until it reports something other than none; returns the tick count.
int ticks_until_outcome(Level& level, Outcome& outcome, int limit = 10000)
{
    for (int tick = 1; tick <= limit; ++tick) {
        outcome = level.countdown_tick();
        if (outcome != Outcome::none)
            return tick;
    }
    return -1;
}

Level started_level(int number, const std::string& custom = {})
{
    Level level(number);
    if (!custom.empty())
        level.set_game_time(custom);
    level.start();
    return level;
}

// Catches an off-by-one in the countdown: the time-out comes one tick after the display shows 0.
TEST(Countdown, DefaultTimesEndAtTheTickAfterZero)
{
    for (int n : {1, 2, 3}) {
        Level level = started_level(n);
        const int default_time = static_cast<int>(level.rules().default_time);
        for (int tick = 1; tick <= default_time; ++tick) {
            ASSERT_EQ(level.countdown_tick(), Outcome::none);
            ASSERT_EQ(level.game_time_sec_text(), std::to_string(default_time - tick));
        }
        EXPECT_EQ(level.countdown_tick(), Outcome::time_out) << "level " << n;
        EXPECT_FALSE(level.timer1_enabled());
        EXPECT_EQ(level.game_time_sec_text(), "0");
    }
}

// Catches a level that counts down before its start button is pressed.
TEST(Countdown, NothingRunsBeforeTheStart)
{
    Level level(1);
    EXPECT_TRUE(level.command1_shown());
    EXPECT_FALSE(level.timer1_enabled());
    EXPECT_EQ(level.game_time_sec_text(), "100");
    level.start();
    EXPECT_FALSE(level.command1_shown());
    EXPECT_TRUE(level.timer1_enabled());
    EXPECT_EQ(level.game_time_sec_text(), "100");
}

struct CustomTimeCase {
    const char* entry;
    const char* first_display;
    int ticks_to_time_out;
};

class CustomTime : public testing::TestWithParam<CustomTimeCase> {};

// Catches a custom entry read or counted differently from the time value's rules.
TEST_P(CustomTime, StartsFromTheEntryAndEndsOnTime)
{
    Level level = started_level(1, GetParam().entry);
    EXPECT_EQ(level.custom_time_text(), GetParam().entry);
    EXPECT_EQ(level.game_time_sec_text(), GetParam().first_display);
    Outcome outcome{};
    const int ticks = ticks_until_outcome(level, outcome, 1000);
    EXPECT_EQ(ticks, GetParam().ticks_to_time_out);
    EXPECT_EQ(outcome, ticks < 0 ? Outcome::none : Outcome::time_out);
}

INSTANTIATE_TEST_SUITE_P(Entries, CustomTime,
                         testing::Values(CustomTimeCase{"12.5", "12.5", 14},
                                         CustomTimeCase{"30秒", "30", 31},
                                         CustomTimeCase{"  7", "7", 8},
                                         CustomTimeCase{"-10", "-10", 1},
                                         CustomTimeCase{"0.5", "0.5", 2},
                                         CustomTimeCase{"0", "100", 101},
                                         CustomTimeCase{"abc", "100", 101},
                                         CustomTimeCase{"1e400", "1.79769313486232E+308", -1}));

// Catches a fractional countdown that skips or repeats a value on its way below zero.
TEST(Countdown, FractionalCustomTimeShowsEverySecond)
{
    Level level = started_level(1, "12.5");
    std::vector<std::string> shown;
    while (level.countdown_tick() == Outcome::none)
        shown.push_back(level.game_time_sec_text());
    const std::vector<std::string> expected{"11.5", "10.5", "9.5", "8.5", "7.5", "6.5", "5.5",
                                            "4.5",  "3.5",  "2.5", "1.5", "0.5", "-0.5"};
    EXPECT_EQ(shown, expected);
}

// Catches a penalty that ends the level itself, or a tick that changes the time at the end.
TEST(Penalty, BelowZeroEndsTheLevelAtTheNextTick)
{
    Level level = started_level(1, "4");
    ASSERT_EQ(level.countdown_tick(), Outcome::none);
    ASSERT_EQ(level.game_time_sec_text(), "3");
    level.picture_miss();
    EXPECT_EQ(level.time_left(), -2);
    EXPECT_EQ(level.game_time_sec_text(), "-2");
    EXPECT_TRUE(level.timer1_enabled());
    EXPECT_EQ(level.countdown_tick(), Outcome::time_out);
    EXPECT_EQ(level.game_time_sec_text(), "-2");
}

// Catches misses that cost time while the countdown is stopped (waiting or completed).
TEST(Penalty, CostsNothingWhileTheCountdownIsStopped)
{
    Level level(1);
    level.picture_miss();
    EXPECT_EQ(level.time_left(), 100);
    level.start();
    level.picture_miss();
    EXPECT_EQ(level.time_left(), 95);
    EXPECT_EQ(level.game_time_sec_text(), "95");
    for (int k = 1; k <= 3; ++k)
        level.diff_hit(k);
    const std::string message = level.game_msg();
    level.picture_miss();
    EXPECT_EQ(level.time_left(), 95);
    EXPECT_EQ(level.game_msg(), message);

    Level fractional = started_level(2, "12.5");
    fractional.picture_miss();
    EXPECT_EQ(fractional.game_time_sec_text(), "7.5");
}

// Catches a time-out that reveals found differences, reveals on the last level, or skips a side.
TEST(TimeOut, RevealsMissedDifferencesInGreenOnLevelsOneAndTwo)
{
    Level level = started_level(1);
    level.diff_hit(2);
    Outcome outcome{};
    ticks_until_outcome(level, outcome);
    ASSERT_EQ(outcome, Outcome::time_out);
    for (int k = 1; k <= 3; ++k) {
        for (int side : {left_picture, right_picture}) {
            EXPECT_TRUE(level.difference(k).marker[side].shown);
            EXPECT_EQ(level.difference(k).marker[side].colour, k == 2 ? colour::red : colour::green);
        }
    }
    EXPECT_EQ(level.rules().time_out_message, "糟糕！時間到了");

    level.rest_victor();
    EXPECT_TRUE(level.command1_shown());
    EXPECT_EQ(level.game_time_sec_text(), "100");
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(level.difference(k).marker[0].shown || level.difference(k).marker[1].shown);
    // A difference revealed in green is circled red when it is found in a later game.
    level.start();
    level.diff_hit(1);
    EXPECT_EQ(level.difference(1).marker[0].colour, colour::red);
    EXPECT_EQ(level.difference(1).marker[1].colour, colour::red);

    Level last = started_level(3);
    last.diff_hit(5);
    ticks_until_outcome(last, outcome);
    ASSERT_EQ(outcome, Outcome::time_out);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(last.difference(k).marker[0].shown, k == 5) << k;
    EXPECT_EQ(last.rules().time_out_message,
              "糟糕！時間到了；因為這是最後一關，所以不會給你看答案喔！");
}

// Catches a hit that depends on which picture's hot-spot was clicked, or leaves one side armed.
TEST(Hit, MarksTheDifferenceFoundOnBothPictures)
{
    Level level = started_level(2);
    EXPECT_EQ(level.diff_hit(3), Outcome::none);
    const Level::DifferenceView& d = level.difference(3);
    EXPECT_TRUE(d.found());
    EXPECT_EQ(level.diffs_left(), 4);
    EXPECT_EQ(level.found_count(), 1);
    EXPECT_EQ(level.game_time_sec_text(), "200");
    EXPECT_THROW(level.diff_hit(0), std::out_of_range);
    EXPECT_THROW(level.diff_hit(6), std::out_of_range);
}

// Catches a progress message keyed to the wrong count or to which difference was hit.
TEST(Progress, EveryMessageInAnyOrderOfHits)
{
    const std::vector<std::vector<std::string>> messages{
        {"還有2個唷,在找找....", "還剩下1個囉！加油...", "恭喜遊戲過關"},
        {"恭喜第1個出現了...", "還有3個唷,再接再厲....", "還剩下2個囉！加油...",
         "眼睛快瞎掉了...是吧?還有1個", "恭喜遊戲過關"},
        {"被你發現第1個了", "好像還有8個喔", "注意時間喔...還剩下7個問題",
         "眼睛快瞎掉了...是吧?還有6個", "看一下時間,你還剩下5個！！", "剩下4個了...你時間真的夠嗎？",
         "還剩下1...2...3...3個耶！時間應該快到了", "倒數2個了...你剩下幾秒啊？",
         "把握最後時間，只剩下一個了！！！！", "恭喜遊戲過關"},
    };
    for (int n : {1, 2, 3}) {
        std::vector<int> order(static_cast<std::size_t>(messages[n - 1].size()));
        std::iota(order.begin(), order.end(), 1);
        for (int variant = 0; variant < 3; ++variant) {
            if (variant == 1)
                std::reverse(order.begin(), order.end());
            if (variant == 2)
                std::rotate(order.begin(), order.begin() + 1, order.end());
            Level level = started_level(n);
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Outcome outcome = level.diff_hit(order[i]);
                EXPECT_EQ(level.game_msg(), messages[n - 1][i]) << "level " << n << " hit " << i;
                const bool last_hit = i + 1 == order.size();
                EXPECT_EQ(outcome, last_hit && n == 3 ? Outcome::victory : Outcome::none);
                EXPECT_EQ(level.timer1_enabled(), !last_hit);
                if (n != 3) {
                    EXPECT_EQ(level.next_game_cmd_enabled(), last_hit);
                }
            }
        }
    }
}

// Catches a completion that is overtaken by a time-out when the time is already at or below 0.
TEST(Progress, CompletionAtZeroOrBelowIsNotATimeOut)
{
    Level level = started_level(1, "3");
    level.diff_hit(1);
    level.diff_hit(2);
    level.picture_miss();
    ASSERT_EQ(level.time_left(), -2);
    EXPECT_EQ(level.diff_hit(3), Outcome::none);
    EXPECT_EQ(level.game_msg(), "恭喜遊戲過關");
    EXPECT_FALSE(level.timer1_enabled());
    EXPECT_EQ(level.countdown_tick(), Outcome::none);  // a stale tick after the stop
    EXPECT_EQ(level.game_time_sec_text(), "-2");

    Level last = started_level(3, "1");
    last.countdown_tick();
    ASSERT_EQ(last.time_left(), 0);
    for (int k = 1; k < 10; ++k)
        last.diff_hit(k);
    EXPECT_EQ(last.diff_hit(10), Outcome::victory);
    last.rest_victor();
    EXPECT_EQ(last.diffs_left(), 10);
    EXPECT_EQ(last.game_msg(), "");
    EXPECT_FALSE(last.timer1_enabled());
}

struct BlinkCase {
    const char* time;
    bool turns_red;
    int interval_after;
};

class Blink : public testing::TestWithParam<BlinkCase> {};

// Catches the wrong bound (30 included, 20 excluded) or a blink that waits for the start.
TEST_P(Blink, FirstTickFromAFreshLoad)
{
    Level level(1);
    level.set_game_time(GetParam().time);
    level.blink_tick();
    EXPECT_EQ(level.blink_red(), GetParam().turns_red ? 1 : 0);
    EXPECT_EQ(level.game_time_sec_colour(), GetParam().turns_red ? colour::red : colour::black);
    EXPECT_EQ(level.timer2_interval_ms(), GetParam().interval_after);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Blink,
                         testing::Values(BlinkCase{"31", false, 500}, BlinkCase{"30.5", false, 500},
                                         BlinkCase{"30", true, 500}, BlinkCase{"29.5", true, 500},
                                         BlinkCase{"20", true, 500}, BlinkCase{"19", true, 150},
                                         BlinkCase{"10", true, 150}, BlinkCase{"9", true, 150},
                                         BlinkCase{"-2", true, 150}));

// Catches a blink that does not alternate, or a fast interval that resets before the reset.
TEST(BlinkTimer, AlternatesAndKeepsTheFastIntervalUntilAReset)
{
    Level level(2);
    EXPECT_EQ(level.game_time_sec_colour(), std::nullopt);  // toolkit default until a tick
    EXPECT_EQ(level.timer2_interval_ms(), 500);
    level.set_game_time("19");
    level.start();
    level.blink_tick();
    EXPECT_EQ(level.timer2_interval_ms(), 150);
    level.blink_tick();
    EXPECT_EQ(level.game_time_sec_colour(), colour::black);
    EXPECT_EQ(level.blink_red(), 0);
    for (int tick = 0; tick < 5; ++tick)
        level.countdown_tick();
    ASSERT_EQ(level.time_left(), 14);
    level.blink_tick();
    level.blink_tick();
    EXPECT_EQ(level.timer2_interval_ms(), 150);
    level.rest_victor();
    EXPECT_EQ(level.timer2_interval_ms(), 500);
    EXPECT_EQ(level.blink_red(), 0);
}

// Catches a load routine that clears the red colour on levels 1 and 2, or keeps it on level 3.
TEST(BlinkTimer, CustomTimeEnteredWhileTheDisplayIsRed)
{
    for (int n : {1, 3}) {
        Level level(n);
        level.set_game_time("25");
        level.blink_tick();
        ASSERT_EQ(level.game_time_sec_colour(), colour::red);
        level.set_game_time("25");
        EXPECT_EQ(level.game_time_sec_colour(), n == 1 ? colour::red : colour::black);
        EXPECT_EQ(level.blink_red(), 0);
        level.blink_tick();
        EXPECT_EQ(level.game_time_sec_colour(), colour::red);
        level.blink_tick();
        EXPECT_EQ(level.game_time_sec_colour(), colour::black);
    }
}

// Catches a custom time lost on reset, or one that leaks to the other levels.
TEST(TestOptions, CustomTimeKeptThroughEveryResetOfItsLevelOnly)
{
    Level one(1), two(2), three(3);
    two.unlock("7095");
    EXPECT_TRUE(two.set_game_time_shown());
    EXPECT_FALSE(one.set_game_time_shown());
    two.set_game_time("30");
    EXPECT_FALSE(two.set_game_time_shown());
    for (int game = 0; game < 3; ++game) {
        two.start();
        if (game == 1) {
            for (int k = 1; k <= 5; ++k)
                two.diff_hit(k);
        } else {
            Outcome outcome{};
            ticks_until_outcome(two, outcome);
        }
        two.rest_victor();
        EXPECT_EQ(two.game_time_sec_text(), "30");
    }
    EXPECT_EQ(one.game_time_sec_text(), "100");
    EXPECT_EQ(three.game_time_sec_text(), "300");
    two.set_game_time("");
    EXPECT_EQ(two.game_time_sec_text(), "200");
}

// Catches a custom-time entry that does not reset a running level.
TEST(TestOptions, EnteringATimeResetsARunningLevel)
{
    Level level = started_level(2);
    level.diff_hit(1);
    level.countdown_tick();
    level.set_game_time("0");
    EXPECT_TRUE(level.command1_shown());
    EXPECT_FALSE(level.timer1_enabled());
    EXPECT_EQ(level.diffs_left(), 5);
    EXPECT_EQ(level.found_count(), 0);
    EXPECT_TRUE(level.difference(1).hot_spot_shown[0] && level.difference(1).hot_spot_shown[1]);
    EXPECT_EQ(level.game_time_sec_text(), "200");
    EXPECT_FALSE(level.next_game_cmd_enabled());
}

struct PasswordCase {
    const char* entry;
    bool shows_button;
};

class Password : public testing::TestWithParam<PasswordCase> {};

// Catches a password check that accepts non-numbers, or a wrong entry that leaves the button.
TEST_P(Password, OnlyTheNumberUnlocks)
{
    Level level(1);
    level.unlock("7095");
    ASSERT_TRUE(level.set_game_time_shown());
    level.unlock(GetParam().entry);
    EXPECT_EQ(level.set_game_time_shown(), GetParam().shows_button);
}

INSTANTIATE_TEST_SUITE_P(Entries, Password,
                         testing::Values(PasswordCase{"7095", true}, PasswordCase{" 7095 ", true},
                                         PasswordCase{"7095.0", true}, PasswordCase{"7.095e3", true},
                                         PasswordCase{"7094", false}, PasswordCase{"", false},
                                         PasswordCase{"abc", false}, PasswordCase{"7095abc", false},
                                         PasswordCase{"07095", true}, PasswordCase{"-7095", false}));

}  // namespace
