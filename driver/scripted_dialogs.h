#pragma once

#include "ui/dialogs.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Answers the game's dialogs from a script, and records what was asked. `while_open` runs
// where the player would be looking at the dialog, so a caller can inspect the screen then,
// or let time pass behind it.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString text;
        QString title;
        QString parent;
        bool secret = false;
        bool is_prompt = false;
    };

    std::deque<QString> answers;  // for prompts, in order; an empty queue answers Cancel
    std::vector<Asked> asked;
    std::function<void(QWidget* parent)> while_open;

    void message(QWidget* parent, const QString& text) override;
    QString prompt(QWidget* parent, const Prompt& prompt) override;
};

// The test option's password as the player types it: the build's setting.
QString right_password();
