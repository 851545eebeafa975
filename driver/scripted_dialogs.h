#pragma once

#include "ui/dialogs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Answers the game's dialogs from a script, and records what was asked. `while_open` runs
// where the player would be looking at the dialog, so a caller can inspect the screen then,
// or let time pass behind it; a dialog opened meanwhile is on top, and is answered first.
//
// The player answers as either kind of real dialog lets the game hear it: at once, before the
// call returns (ModalDialogs, each waiting in an event loop of its own), or later, from the
// event loop (OpenDialogs, the browser's), once the handler that opened the dialog has ended.
class ScriptedDialogs : public Dialogs {
public:
    enum class Answers { at_once, later };

    struct Asked {
        QString text;
        QString title;
        QString parent;
        bool secret = false;
        bool is_prompt = false;
    };

    // By default as SCRIPTED_DIALOGS_ANSWER says, "later" or (unset) "at once": the window
    // tests run once each way (tests/ui/CMakeLists.txt).
    explicit ScriptedDialogs(Answers when = answers_from_environment());
    static Answers answers_from_environment();

    std::deque<QString> answers;  // for prompts, in order; an empty queue answers Cancel
    std::vector<Asked> asked;
    std::function<void(QWidget* parent)> while_open;

    void message(QWidget* parent, const QString& text, Closed closed) override;
    void prompt(QWidget* parent, const Prompt& prompt, Answered answered) override;

private:
    struct Open {
        QPointer<QWidget> parent;
        bool has_parent = false;
        Answered answered;
        QString answer;
        bool looked_at = false;
    };

    void open(QWidget* parent, Answered answered, QString answer);
    // Answers the open dialogs from `depth` up, topmost first: each once the player has looked
    // at it and answered whatever opened over it meanwhile.
    void answer_from(std::size_t depth);
    // The first open dialog that no one is looking at yet.
    std::size_t first_unseen() const;

    Answers when_;
    std::vector<Open> open_;  // bottom to top
    // What the later answers are posted to: they go with it. Not moved while a dialog is open.
    std::unique_ptr<QObject> poster_ = std::make_unique<QObject>();
};

// The test option's password as the player types it: the build's setting.
QString right_password();
