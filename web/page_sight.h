#pragma once

class Game;

// The game's time stands still while the page is out of the player's sight: in a hidden tab,
// behind another app, on a locked phone. A hidden page's timers are slowed to one a minute, or
// frozen, and the toolkit drops the ticks that fell behind, so a countdown left running would
// come back seconds off, at random; held, it goes on exactly where the player left it. The page (page.js) says when it comes into sight and when it goes.
class PageSight {
public:
    explicit PageSight(Game& game);
    ~PageSight();

    void set_in_sight(bool in_sight);

private:
    Game& game_;
};
