#include "core/level.h"
#include "core/test_password.h"
#include "core/time_value.h"
#include "tests/core/case_name.h"
#include "tests/core/whole_number_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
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

// What the seconds display shows.
std::string shown(const Level& level)
{
    return time_value_text(level.state().time_left);
}

// Catches an off-by-one in the countdown: the time-out comes one tick after the display shows 0.
TEST(Countdown, DefaultTimesEndAtTheTickAfterZero)
{
    for (const LevelRecord& record : levels()) {
        Level level = started_level(record.number);
        const int default_time = static_cast<int>(record.default_time);
        for (int tick = 1; tick <= default_time; ++tick) {
            ASSERT_EQ(level.countdown_tick(), Outcome::none);
            ASSERT_EQ(shown(level), std::to_string(default_time - tick));
        }
        EXPECT_EQ(level.countdown_tick(), Outcome::time_out) << record.name;
        EXPECT_EQ(level.state().phase, Phase::timed_out);
        EXPECT_EQ(shown(level), "0");
    }
}

// Catches a level that counts down, or takes misses, before its start button is pressed.
TEST(Countdown, NothingRunsBeforeTheStart)
{
    Level level(1);
    EXPECT_EQ(level.state().phase, Phase::waiting);
    EXPECT_EQ(level.countdown_tick(), Outcome::none);
    level.picture_miss();
    EXPECT_EQ(shown(level), "100");
    level.start();
    EXPECT_EQ(level.state().phase, Phase::running);
    EXPECT_EQ(shown(level), "100");
}

struct CustomTimeCase {
    const char* name;
    const char* entry;
    const char* first_display;
    int ticks_to_time_out;  // -1: not within 1000 ticks
    friend std::ostream& operator<<(std::ostream& out, const CustomTimeCase& c)
    {
        return out << '"' << c.entry << "\" shows " << c.first_display << ", ends at tick "
                   << c.ticks_to_time_out;
    }
};

class CustomTime : public testing::TestWithParam<CustomTimeCase> { };

// Catches a custom entry read or counted differently from the time value's rules.
TEST_P(CustomTime, StartsFromTheEntryAndEndsOnTime)
{
    Level level = started_level(1, GetParam().entry);
    EXPECT_EQ(level.state().custom_time_text, GetParam().entry);
    EXPECT_EQ(shown(level), GetParam().first_display);
    Outcome outcome{};
    const int ticks = ticks_until_outcome(level, outcome, 1000);
    EXPECT_EQ(ticks, GetParam().ticks_to_time_out);
    EXPECT_EQ(outcome, ticks < 0 ? Outcome::none : Outcome::time_out);
}

INSTANTIATE_TEST_SUITE_P(Entries, CustomTime,
                         testing::Values(CustomTimeCase{"fractional", "12.5", "12.5", 14},
                                         CustomTimeCase{"unit_after_number", "30秒", "30", 31},
                                         CustomTimeCase{"blanks_before", "  7", "7", 8},
                                         CustomTimeCase{"negative", "-10", "-10", 1},
                                         CustomTimeCase{"half_a_second", "0.5", "0.5", 2},
                                         CustomTimeCase{"zero_is_default", "0", "100", 101},
                                         CustomTimeCase{"letters_are_default", "abc", "100", 101},
                                         CustomTimeCase{"beyond_a_double", "1e400", "1.79769313486232E+308",
                                                        -1},
                                         CustomTimeCase{"full_width", "３０", "30", 31},
                                         CustomTimeCase{"subnormal", "1e-320", "1E-320", 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches a fractional countdown that skips or repeats a value on its way below zero.
TEST(Countdown, FractionalCustomTimeShowsEverySecond)
{
    Level level = started_level(1, "12.5");
    std::vector<std::string> shown_times;
    while (level.countdown_tick() == Outcome::none)
        shown_times.push_back(shown(level));
    const std::vector<std::string> expected{"11.5", "10.5", "9.5", "8.5", "7.5", "6.5", "5.5",
                                            "4.5",  "3.5",  "2.5", "1.5", "0.5", "-0.5"};
    EXPECT_EQ(shown_times, expected);
}

// Catches a penalty that ends the level itself, or a tick that changes the time at the end.
TEST(Penalty, BelowZeroEndsTheLevelAtTheNextTick)
{
    Level level = started_level(1, "4");
    ASSERT_EQ(level.countdown_tick(), Outcome::none);
    ASSERT_EQ(shown(level), "3");
    level.picture_miss();
    EXPECT_EQ(level.state().time_left, -2);
    EXPECT_EQ(level.state().phase, Phase::running);
    EXPECT_EQ(level.countdown_tick(), Outcome::time_out);
    EXPECT_EQ(shown(level), "-2");
}

// Catches misses that cost time once the level is cleared, or that change the message.
TEST(Penalty, CostsNothingOnceTheLevelIsCleared)
{
    Level level = started_level(1);
    level.picture_miss();
    EXPECT_EQ(shown(level), "95");
    for (int k = 1; k <= 3; ++k)
        level.diff_hit(k);
    const std::string_view message = level.state().message;
    level.picture_miss();
    EXPECT_EQ(shown(level), "95");
    EXPECT_EQ(level.state().message, message);
}

// Catches a penalty that rounds a fractional custom time.
TEST(Penalty, KeepsAFractionalTimeFractional)
{
    Level level = started_level(2, "12.5");
    level.picture_miss();
    EXPECT_EQ(shown(level), "7.5");
}

// Catches a time-out that reveals found differences, or reveals nothing.
TEST(TimeOut, RevealsTheMissedDifferencesOnLevelsWithAnswers)
{
    Level level = started_level(1);
    level.diff_hit(2);
    Outcome outcome{};
    ticks_until_outcome(level, outcome);
    ASSERT_EQ(outcome, Outcome::time_out);
    EXPECT_EQ(level.state().difference(1), DifferenceState::revealed);
    EXPECT_EQ(level.state().difference(2), DifferenceState::found);
    EXPECT_EQ(level.state().difference(3), DifferenceState::revealed);
    EXPECT_EQ(level.record().time_out_message, "糟糕！時間到了");
}

// Catches the last level giving its answers away at a time-out.
TEST(TimeOut, LastLevelRevealsNothing)
{
    Level level = started_level(3);
    level.diff_hit(5);
    Outcome outcome{};
    ticks_until_outcome(level, outcome);
    ASSERT_EQ(outcome, Outcome::time_out);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(level.state().difference(k), k == 5 ? DifferenceState::found : DifferenceState::not_found)
            << k;
    }
    EXPECT_EQ(level.record().time_out_message, "糟糕！時間到了；因為這是最後一關，所以不會給你看答案喔！");
}

// Catches a reset that leaves anything of the game behind: after a time-out, a reveal and
// a penalty, the level is exactly as freshly loaded, and a difference revealed in green is
// found as an ordinary one in the next game.
TEST(Reset, LeavesTheLevelAsFreshlyLoaded)
{
    for (const LevelRecord& record : levels()) {
        Level level = started_level(record.number);
        level.diff_hit(2);
        level.picture_miss();
        Outcome outcome{};
        ticks_until_outcome(level, outcome);
        level.rest_victor();
        EXPECT_EQ(level.state(), Level(record.number).state()) << record.name;
        level.start();
        level.diff_hit(1);
        EXPECT_EQ(level.state().difference(1), DifferenceState::found);
    }
}

// Catches a hit that leaves the difference half found, or one that counts twice.
TEST(Hit, MarksTheDifferenceFoundOnce)
{
    Level level = started_level(2);
    EXPECT_EQ(level.diff_hit(3), Outcome::none);
    EXPECT_EQ(level.state().difference(3), DifferenceState::found);
    EXPECT_EQ(level.state().diffs_left, 4);
    EXPECT_EQ(shown(level), "200");
    const LevelState after_first = level.state();
    EXPECT_EQ(level.diff_hit(3), Outcome::none);
    EXPECT_EQ(level.state(), after_first);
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
        {"被你發現第1個了", "好像還有8個喔", "注意時間喔...還剩下7個問題", "眼睛快瞎掉了...是吧?還有6個",
         "看一下時間,你還剩下5個！！", "剩下4個了...你時間真的夠嗎？",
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
                EXPECT_EQ(level.state().message, messages[n - 1][i]) << "level " << n << " hit " << i;
                const bool last_hit = i + 1 == order.size();
                EXPECT_EQ(outcome, last_hit && n == 3 ? Outcome::victory : Outcome::none);
                EXPECT_EQ(level.state().phase, last_hit ? Phase::cleared : Phase::running);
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
    ASSERT_EQ(level.state().time_left, -2);
    EXPECT_EQ(level.diff_hit(3), Outcome::none);
    EXPECT_EQ(level.state().message, "恭喜遊戲過關");
    EXPECT_EQ(level.state().phase, Phase::cleared);
    EXPECT_EQ(level.countdown_tick(), Outcome::none);  // a stale tick after the stop
    EXPECT_EQ(shown(level), "-2");

    Level last = started_level(3, "1");
    last.countdown_tick();
    ASSERT_EQ(last.state().time_left, 0);
    for (int k = 1; k < 10; ++k)
        last.diff_hit(k);
    EXPECT_EQ(last.diff_hit(10), Outcome::victory);
}

struct BlinkCase {
    const char* time;
    bool turns_red;
    int interval_after;
    friend std::ostream& operator<<(std::ostream& out, const BlinkCase& c)
    {
        return out << c.time << " s: " << (c.turns_red ? "red" : "black") << ", then " << c.interval_after
                   << " ms";
    }
};

class Blink : public testing::TestWithParam<BlinkCase> { };

// Catches the wrong bound (30 included, 20 excluded) or a blink that waits for the start.
TEST_P(Blink, FirstTickFromAFreshLoad)
{
    Level level(1);
    level.set_game_time(GetParam().time);
    level.blink_tick();
    EXPECT_EQ(level.state().blink_red, GetParam().turns_red ? 1 : 0);
    EXPECT_EQ(level.state().time_colour, GetParam().turns_red ? TimeColour::red : TimeColour::black);
    EXPECT_EQ(level.state().blink_interval_ms, GetParam().interval_after);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Blink,
                         testing::Values(BlinkCase{"31", false, 500}, BlinkCase{"30.5", false, 500},
                                         BlinkCase{"30", true, 500}, BlinkCase{"29.5", true, 500},
                                         BlinkCase{"20", true, 500}, BlinkCase{"19", true, 150},
                                         BlinkCase{"10", true, 150}, BlinkCase{"9", true, 150},
                                         BlinkCase{"-2", true, 150}),
                         [](const auto& row) { return case_name(row.param.time) + "_seconds"; });

// Catches a blink that does not alternate, or a fast interval that resets before the reset.
TEST(BlinkTimer, AlternatesAndKeepsTheFastIntervalUntilAReset)
{
    Level level(2);
    EXPECT_EQ(level.state().time_colour, TimeColour::standard);  // the toolkit's until a tick
    EXPECT_EQ(level.state().blink_interval_ms, 500);
    level.set_game_time("19");
    level.start();
    level.blink_tick();
    EXPECT_EQ(level.state().blink_interval_ms, 150);
    level.blink_tick();
    EXPECT_EQ(level.state().time_colour, TimeColour::black);
    EXPECT_EQ(level.state().blink_red, 0);
    for (int tick = 0; tick < 5; ++tick)
        level.countdown_tick();
    ASSERT_EQ(level.state().time_left, 14);
    level.blink_tick();
    level.blink_tick();
    EXPECT_EQ(level.state().blink_interval_ms, 150);
    level.rest_victor();
    EXPECT_EQ(level.state().blink_interval_ms, 500);
    EXPECT_EQ(level.state().blink_red, 0);
}

// Catches a load routine that clears the red colour on levels 1 and 2, or keeps it on level 3.
TEST(BlinkTimer, CustomTimeEnteredWhileTheDisplayIsRed)
{
    for (int n : {1, 3}) {
        Level level(n);
        level.set_game_time("25");
        level.blink_tick();
        ASSERT_EQ(level.state().time_colour, TimeColour::red);
        level.set_game_time("25");
        EXPECT_EQ(level.state().time_colour, n == 1 ? TimeColour::red : TimeColour::black);
        EXPECT_EQ(level.state().blink_red, 0);
        level.blink_tick();
        EXPECT_EQ(level.state().time_colour, TimeColour::red);
        level.blink_tick();
        EXPECT_EQ(level.state().time_colour, TimeColour::black);
    }
}

// Catches a custom time lost on reset, or one that leaks to the other levels.
TEST(TestOptions, CustomTimeKeptThroughEveryResetOfItsLevelOnly)
{
    Level one(1), two(2), three(3);
    two.unlock(test_option_password());
    EXPECT_TRUE(two.state().test_option_unlocked);
    EXPECT_FALSE(one.state().test_option_unlocked);
    two.set_game_time("30");
    EXPECT_FALSE(two.state().test_option_unlocked);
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
        EXPECT_EQ(shown(two), "30");
    }
    EXPECT_EQ(shown(one), "100");
    EXPECT_EQ(shown(three), "300");
    two.set_game_time("");
    EXPECT_EQ(shown(two), "200");
}

// Catches a custom-time entry that does not reset a running level.
TEST(TestOptions, EnteringATimeResetsARunningLevel)
{
    Level level = started_level(2);
    level.diff_hit(1);
    level.countdown_tick();
    level.set_game_time("0");
    EXPECT_EQ(level.state().phase, Phase::waiting);
    EXPECT_EQ(level.state().diffs_left, 5);
    EXPECT_EQ(level.state().found_count(), 0);
    EXPECT_EQ(shown(level), "200");
}

class Password : public testing::TestWithParam<WholeNumberEntry> { };

// Catches a password check that accepts non-numbers, or a wrong entry that leaves the button:
// only an entry that reads as the password's number unlocks.
TEST_P(Password, OnlyTheNumberUnlocks)
{
    Level level(1);
    level.unlock(test_option_password());
    ASSERT_TRUE(level.state().test_option_unlocked);
    level.unlock(GetParam().entry);
    const bool unlocks = GetParam().number == password_number();
    EXPECT_EQ(level.state().test_option_unlocked, unlocks) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Entries, Password, testing::ValuesIn(whole_number_entries()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
