#pragma once

#include "core/screens.h"
#include "ui/twips.h"

#include <QRect>

// Where the title window and its start button are, in logical pixels, as the game lays them
// out: the minimal title window takes both from the game's table, so that a poller of the
// screen finds either program's caption in the same place.
namespace bench {

inline constexpr QRect title_window_client_area = twips_rect(screen::title.client_area);
inline constexpr QRect title_button_in_window = twips_rect(screen::title.click_area);

inline constexpr QRect title_button_on_screen()
{
    return title_button_in_window.translated(title_window_client_area.topLeft());
}

}  // namespace bench
