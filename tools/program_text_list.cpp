/*
 * Gathers the program's texts into one flat list: first each level's captions and messages, then
 * the general texts, the picture texts and the time display's characters. Repeated texts are kept.
 * The entries are views that own nothing, so the underlying texts must outlive the list.
 */
#include "program_text_list.h"

#include "level_catalogue.h"
#include "level_rules.h"
#include "picture_texts.h"
#include "program_texts.h"

namespace {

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
    texts.insert(texts.end(), program_text::all.begin(), program_text::all.end());
    texts.insert(texts.end(), picture_text::all.begin(), picture_text::all.end());
    texts.push_back(time_display_characters);
    return texts;
}
