#include "program_text_list.h"

#include "level_catalogue.h"
#include "level_rules.h"
#include "picture_texts.h"
#include "program_texts.h"

namespace {

// The window layer's constants, one by one: a new constant in program_texts.h must be added
// here, or the font subset will lack its characters.
constexpr const char* window_texts[] = {
    program_text::title,
    program_text::password_prompt,
    program_text::password_title,
    program_text::time_prompt,
    program_text::next_game,
    program_text::set_game_time,
    program_text::exit_game,
    program_text::time_label,
    program_text::start_caption,
    program_text::start_button,
    program_text::plain_caption,
    program_text::ok,
    program_text::cancel,
};

// What the time display can show: a number in plain or exponent form.
constexpr std::string_view time_display_characters = "0123456789.-E+";

}  // namespace

std::vector<std::string_view> program_texts()
{
    std::vector<std::string_view> texts;
    for (const LevelRecord& record : level_catalogue()) {
        texts.push_back(record.caption);
        texts.push_back(record.start_caption);
        const LevelRules& rules = level_rules(record.number);
        texts.push_back(rules.time_out_message);
        texts.insert(texts.end(), rules.progress_messages.begin(), rules.progress_messages.end());
    }
    texts.insert(texts.end(), std::begin(window_texts), std::end(window_texts));
    texts.insert(texts.end(), picture_text::all.begin(), picture_text::all.end());
    texts.push_back(time_display_characters);
    return texts;
}
