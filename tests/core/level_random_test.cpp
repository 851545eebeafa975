/*
 * Plays each level with seeded random operations and keeps a small model beside it: the expected
 * phase and the set of differences found. Every step draws one operation, moves the model by the
 * rules of play, then compares the level's state with it. A seed fixes the whole sequence, so the
 * seed and step named by a failing check lead back to the same game.
 */
#include "core/level.h"
#include "core/test_password.h"
#include "core/time_value.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

// Catches any sequence of operations that breaks the level's invariants: the count left
// against the differences found, progress kept while the level waits, or a phase out of step
// with what the player did.
TEST(LevelRandomized, InvariantsHoldAfterEveryOperation)
{
    const std::string entries[] = {"",     "0",   "5",  "12.5", "-3",
                                   "30秒", "abc", "19", "0.5",  std::string(test_option_password())};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        // The seeds take the levels in turn: seed 1 plays level 2, seed 2 level 3, seed 3 level 1.
        const int number = static_cast<int>(seed % 3) + 1;
        Level level(number);
        const int count = level.record().difference_count();
        std::set<int> found;
        Phase expected_phase = Phase::waiting;
        for (int step = 0; step < 5000; ++step) {
            // Bound before the operation but read again after it, so the checks below rely on this
            // reference following the level through its changes and resets.
            const LevelState& state = level.state();
            const int op = static_cast<int>(random() % 100);
            if (op < 5) {
                level.start();
                if (expected_phase == Phase::waiting)
                    expected_phase = Phase::running;
            } else if (op < 45) {
                // A time-out is legal only while running, and the reset follows at once, so no
                // later step meets the timed-out phase.
                if (level.countdown_tick() == Level::Outcome::time_out) {
                    ASSERT_EQ(expected_phase, Phase::running);
                    level.rest_victor();
                    expected_phase = Phase::waiting;
                    found.clear();
                }
            } else if (op < 60) {
                // Only a hot-spot in place can be clicked, and only once the start button is gone.
                const int k = static_cast<int>(random() % static_cast<unsigned>(count)) + 1;
                if (state.phase != Phase::waiting && state.difference(k) != DifferenceState::found) {
                    found.insert(k);
                    const Level::Outcome outcome = level.diff_hit(k);
                    if (static_cast<int>(found.size()) == count) {
                        expected_phase = Phase::cleared;
                        ASSERT_EQ(outcome,
                                  level.record().has_next_level ? Level::Outcome::none
                                                                : Level::Outcome::victory);
                        // On half of the other completions the level stays cleared, so later
                        // ticks, misses and starts also run against a finished game.
                        if (!level.record().has_next_level
                            || random() % 2 == 0) {  // victory, or next_game_cmd
                            level.rest_victor();
                            expected_phase = Phase::waiting;
                            found.clear();
                        }
                    }
                }
            } else if (op < 75) {
                if (state.phase != Phase::waiting)
                    level.picture_miss();
            } else if (op < 92) {
                level.blink_tick();
            } else if (op < 96) {
                level.unlock(entries[random() % std::size(entries)]);
            } else {
                // Any entry resets the level, even one that is not a number.
                level.set_game_time(entries[random() % std::size(entries)]);
                expected_phase = Phase::waiting;
                found.clear();
            }

            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            ASSERT_EQ(state.phase, expected_phase);
            ASSERT_EQ(state.diffs_left, count - static_cast<int>(found.size()));
            for (int k = 1; k <= count; ++k)
                ASSERT_EQ(state.difference(k) == DifferenceState::found, found.count(k) != 0) << k;
            // Compares texts, not numbers, because the written form may hold fewer digits than the
            // time itself.
            ASSERT_EQ(time_value_text(read_time_value(time_value_text(state.time_left))),
                      time_value_text(state.time_left));
            ASSERT_TRUE(state.blink_red == 0 || state.blink_red == 1);
        }
    }
}

}  // namespace
