/*
 * Makes a click area that paints no background and takes no focus.
 */
#include "hot_spot.h"

HotSpot::HotSpot(QWidget* parent)
    : ClickArea(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}
