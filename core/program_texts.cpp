/*
 * Flattens the tables of levels, windows and pictures into one list of views, keeping duplicates,
 * since a text may recur in several tables.
 */
#include "core/program_texts.h"

#include "core/levels.h"
#include "core/picture_texts.h"
#include "core/window_texts.h"

namespace {

// What the time display can show: a number in plain or exponent form.
constexpr std::string_view time_display_characters = "0123456789.-E+";

}  // namespace

std::vector<std::string_view> program_texts()
{
    std::vector<std::string_view> texts;
    for (const LevelRecord& record : levels()) {
        texts.push_back(record.caption);
        texts.push_back(record.start_caption);
        texts.push_back(record.time_out_message);
        texts.insert(texts.end(), record.progress_messages.begin(), record.progress_messages.end());
    }
    texts.insert(texts.end(), window_text::all.begin(), window_text::all.end());
    texts.insert(texts.end(), picture_text::all.begin(), picture_text::all.end());
    // The seconds are formatted at run time, so no table holds them; this string stands for the
    // characters time_value_text can write.
    texts.push_back(time_display_characters);
    return texts;
}
