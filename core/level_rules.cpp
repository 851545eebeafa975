/*
 * Supplies the rules that differ from level to level, as one constant table looked up by level
 * number. Each row refers to a message array indexed by the differences still left, so rows and
 * arrays have to stay in step.
 */
#include "level_rules.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view completed = "恭喜遊戲過關";
constexpr std::string_view time_up = "糟糕！時間到了";
constexpr std::string_view time_up_last_level =
    "糟糕！時間到了；因為這是最後一關，所以不會給你看答案喔！";

// Indexed by the number of differences left.
constexpr std::array<std::string_view, 3> level1_messages{
    completed,
    "還剩下1個囉！加油...",
    "還有2個唷,在找找....",
};

constexpr std::array<std::string_view, 5> level2_messages{
    completed,
    "眼睛快瞎掉了...是吧?還有1個",
    "還剩下2個囉！加油...",
    "還有3個唷,再接再厲....",
    "恭喜第1個出現了...",
};

constexpr std::array<std::string_view, 10> level3_messages{
    completed,
    "把握最後時間，只剩下一個了！！！！",
    "倒數2個了...你剩下幾秒啊？",
    "還剩下1...2...3...3個耶！時間應該快到了",
    "剩下4個了...你時間真的夠嗎？",
    "看一下時間,你還剩下5個！！",
    "眼睛快瞎掉了...是吧?還有6個",
    "注意時間喔...還剩下7個問題",
    "好像還有8個喔",
    "被你發現第1個了",
};

// Rows follow level numbers from 1. The last row alone reveals nothing at a time-out, and its
// message tells the player so.
const std::array<LevelRules, 3> rules{{
    {100, true, false, true, time_up, level1_messages},
    {200, true, false, true, time_up, level2_messages},
    {300, false, true, false, time_up_last_level, level3_messages},
}};

}  // namespace

const LevelRules& level_rules(int level_number)
{
    if (level_number < 1 || level_number > static_cast<int>(rules.size()))
        throw std::out_of_range("no such level");
    return rules[static_cast<std::size_t>(level_number - 1)];
}
