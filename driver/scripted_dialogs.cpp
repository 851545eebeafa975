/*
 * Stands in for real dialogs: each call is recorded, then shown to the callback, and a prompt
 * finally takes its answer from the queue.
 */
#include "driver/scripted_dialogs.h"

#include "core/test_password.h"

#include <QWidget>

void ScriptedDialogs::message(QWidget* parent, const QString& text)
{
    // Recorded before the callback runs, so the callback finds this dialog in asked.back().
    asked.push_back({text, {}, parent ? parent->objectName() : QString(), false, false});
    if (while_open)
        while_open(parent);
}

QString ScriptedDialogs::prompt(QWidget* parent, const Prompt& prompt)
{
    asked.push_back(
        {prompt.text, prompt.title, parent ? parent->objectName() : QString(), prompt.secret, true});
    if (while_open)
        while_open(parent);
    // Looked at only after the callback, which may therefore still queue the answer to this very
    // prompt.
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

QString right_password()
{
    const std::string_view password = test_option_password();
    // The view carries its own length, so no terminating zero is relied on.
    return QString::fromUtf8(password.data(), static_cast<qsizetype>(password.size()));
}
