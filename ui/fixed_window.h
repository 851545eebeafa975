#pragma once

class QRect;
class QWidget;

// Every window of the game: its client area fixed at the designed place and size, and a
// frame with close and minimise boxes but no maximise box, since nothing in it resizes.
void place_fixed_window(QWidget& window, const QRect& client_area);
