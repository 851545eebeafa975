#pragma once

class QPushButton;

// Makes the button's font smaller, half a point at a time, until its caption fits inside the
// area the style leaves for it: for a button whose size is fixed by the layout, when its
// caption is too large for it in the desktop's font (large text settings, a wide font). A
// caption that already fits keeps its font, and goes on following the application's.
void shrink_font_to_fit_caption(QPushButton& button);
