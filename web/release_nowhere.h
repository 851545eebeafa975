#pragma once

class QMouseEvent;
class QObject;

// Sends `release` on to `window` as a release far outside it, where a button or a click area
// takes it as no click: what the touch pressed lets go of it without clicking. For the releases
// the toolkit makes of touches that must press nothing (cancelled, or a drag or a pinch).
void release_nowhere(QObject& window, const QMouseEvent& release);

// Whether this is such a release, already sent on.
bool is_release_nowhere(const QMouseEvent& release);
