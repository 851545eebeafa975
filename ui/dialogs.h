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
// Both calls block until the player closes the dialog; timers keep ticking meanwhile.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The text, one OK button, no icon, the program's title.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The prompt's text and title, a field, OK and Cancel. Cancel gives an empty text.
    virtual QString prompt(QWidget* parent, const Prompt& prompt) = 0;
    // A message, then what follows from it once the player has closed it. Here at once; a
    // platform that cannot wait on two dialogs at a time may show it later (see
    // SequentialDialogs).
    virtual void message_then(QWidget* parent, const QString& text, const std::function<void()>& after)
    {
        message(parent, text);
        after();
    }
};

// The real dialogs.
class ModalDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override;
    QString prompt(QWidget* parent, const Prompt& prompt) override;
};
