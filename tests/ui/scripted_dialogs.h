#pragma once

#include "dialogs.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

// Answers the game's dialogs from a script, and records what was asked. `while_open` runs
// where the player would be looking at the dialog, so a test can inspect the screen then.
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

    void message(QWidget* parent, const QString& text) override
    {
        asked.push_back({text, {}, parent ? parent->objectName() : QString(), false, false});
        if (while_open)
            while_open(parent);
    }

    QString prompt(QWidget* parent, const QString& text, const QString& title, bool secret) override
    {
        asked.push_back({text, title, parent ? parent->objectName() : QString(), secret, true});
        if (while_open)
            while_open(parent);
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
