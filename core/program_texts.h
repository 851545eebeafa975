#pragma once

#include <string_view>
#include <vector>

// Every text the program shows or draws, in UTF-8: the level texts, the windows' own texts,
// the texts drawn into pictures, and the characters of the time display. The bundled font is
// cut down to exactly these characters, so a text missing here shows as empty boxes on a
// machine without a Chinese font.
std::vector<std::string_view> program_texts();
