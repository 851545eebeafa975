#pragma once

class Game;
class QWidget;

namespace driver {

// Shows one of the game's windows and hides every other one the game has shown (the title
// screen, after open()), as a move of play from that window would leave the screen.
void show_only(Game& game, QWidget& window);

}  // namespace driver
