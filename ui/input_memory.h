#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>

class QObject;

// What the player did last on any window of one game, for the window the game shows next:
// input begun before a window was there is not meant for it. A game's windows share one.
struct InputMemory {
    struct Press {
        quint64 timestamp = 0;
        QPointF global_position;
        const QObject* window = nullptr;  // the window pressed: compared, never followed
    };
    // The latest press: the first half of a double-click that may end on a window shown in
    // between.
    std::optional<Press> last_press;

    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };
    // The last key released: an X server repeats a held key as a release and a press with the
    // same timestamp, which the toolkit does not always mark as a repeat.
    Release last_release;
};
