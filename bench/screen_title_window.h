#pragma once

#include <QRect>

// Where the title window and its start button are, in logical pixels, as ui/start_window.cpp
// lays them out (its twips divided by 15): the minimal title window copies both, so that a
// poller of the screen finds either program's caption in the same place.
namespace bench {

inline constexpr QRect title_window_client_area{480, 151, 312, 213};
inline constexpr QRect title_button_in_window{104, 80, 97, 33};

inline constexpr QRect title_button_on_screen()
{
    return title_button_in_window.translated(title_window_client_area.topLeft());
}

}  // namespace bench
