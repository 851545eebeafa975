#pragma once

#include "ui/dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

// Dialogs that never wait on two at a time, for the browser: there a modal dialog waits by
// unwinding the page's stack (asyncify), and only one such wait can be under way. A message
// asked for with message_then while another dialog is open (the countdown's time-out behind
// the password prompt) waits its turn: it opens once that dialog has closed, before its answer
// goes back to the window that asked, so the player sees the same boxes in the same order.
class SequentialDialogs : public Dialogs {
public:
    explicit SequentialDialogs(Dialogs& shown)
        : shown_(shown)
    {
    }

    void message(QWidget* parent, const QString& text) override;
    QString prompt(QWidget* parent, const Prompt& prompt) override;
    void message_then(QWidget* parent, const QString& text, const std::function<void()>& after) override;

private:
    struct Waiting {
        QPointer<QWidget> parent;
        QString text;
        std::function<void()> after;
    };

    // Shows the messages that waited for the dialog just closed.
    void show_waiting();

    Dialogs& shown_;
    bool open_ = false;
    std::deque<Waiting> waiting_;
};
