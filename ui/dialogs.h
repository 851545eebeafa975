#pragma once

#include <QString>

class QWidget;

// The one seam for modal message boxes and text prompts: windows ask through it, tests answer.
// Both calls block until the player closes the dialog; timers keep ticking meanwhile.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The text, one OK button, no icon, the program's title.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The prompt, a title (empty: the program's title), a field, OK and Cancel. Cancel gives
    // an empty text. A secret entry is masked as it is typed.
    virtual QString prompt(QWidget* parent, const QString& text, const QString& title,
                           bool secret) = 0;
};

// The real dialogs.
class ModalDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override;
    QString prompt(QWidget* parent, const QString& text, const QString& title,
                   bool secret) override;
};
