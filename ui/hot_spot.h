#pragma once

#include "click_area.h"

// An invisible click area over a difference: transparent, textless, takes clicks over its
// whole rectangle while shown.
class HotSpot : public ClickArea {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent);
};
