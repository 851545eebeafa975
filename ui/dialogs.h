#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QWidget;

// What a text prompt asks.
struct Prompt {
    QString text;
    QString title;        // empty: the program's title
    bool secret = false;  // masked as it is typed
    // What the field takes, for a keyboard that can offer just that (a phone's number pad).
    Qt::InputMethodHints takes = Qt::ImhNone;
};

// The one seam for modal message boxes and text prompts: windows ask through it, tests answer.
// While a dialog is open the program's windows take no clicks and timers keep ticking; what
// follows from it is handed over as a function, run once the player has closed it. Where the
// dialog waits in an event loop of its own (ModalDialogs) that is before the call returns;
// where nothing may wait (the browser's one thread, OpenDialogs) it is later, from the event
// loop. So nothing of a caller's handler comes after the call.
class Dialogs {
public:
    using Closed = std::function<void()>;
    using Answered = std::function<void(const QString& text)>;

    virtual ~Dialogs() = default;
    // The text, one OK button, no icon, the program's title.
    virtual void message(QWidget* parent, const QString& text, Closed closed) = 0;
    // The prompt's text and title, a field, OK and Cancel; Cancel answers an empty text.
    virtual void prompt(QWidget* parent, const Prompt& prompt, Answered answered) = 0;
};

// The real dialogs, each waiting for the player in exec().
class ModalDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text, Closed closed) override;
    void prompt(QWidget* parent, const Prompt& prompt, Answered answered) override;
};

// The same dialogs shown without waiting: the call returns at once and the dialog's signal
// hands on the answer. A dialog opened over another (a time-out over a prompt) is on top and
// answered first, as with nested waits. A dialog goes with its parent: closed unanswered if the
// parent is destroyed first.
class OpenDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text, Closed closed) override;
    void prompt(QWidget* parent, const Prompt& prompt, Answered answered) override;
};
