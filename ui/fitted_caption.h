#pragma once

class QPushButton;

// Makes the button's font smaller, half a point at a time, until its caption fits inside the
// area the style leaves for it: for a button whose size is fixed by the layout and too small
// for its caption in the default font. A caption that already fits keeps its font.
void shrink_font_to_fit_caption(QPushButton& button);
