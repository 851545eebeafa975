#include "web/page_sight.h"

#include "app/game.h"
#include "ui/level_window.h"

#include <emscripten/bind.h>

namespace {

PageSight* page_sight = nullptr;  // the page's one, for the page's call

void in_sight_on_page(bool in_sight)
{
    if (page_sight != nullptr)
        page_sight->set_in_sight(in_sight);
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_sight)
{
    emscripten::function("pageInSight", &in_sight_on_page);
}

PageSight::PageSight(Game& game)
    : game_(game)
{
    page_sight = this;
}

PageSight::~PageSight()
{
    page_sight = nullptr;
}

void PageSight::set_in_sight(bool in_sight)
{
    // A level not created yet has no time running to hold.
    for (LevelWindow* level : game_.created_windows().levels) {
        if (level != nullptr)
            level->hold_time(!in_sight);
    }
}
