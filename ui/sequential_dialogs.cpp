/*
 * A message is queued first, then shown at once if open_ is clear, otherwise by the call that
 * holds open_, once its dialog closes.
 */
#include "ui/sequential_dialogs.h"

#include <utility>

void SequentialDialogs::message(QWidget* parent, const QString& text)
{
    message_then(parent, text, [] {});
}

QString SequentialDialogs::prompt(QWidget* parent, const Prompt& prompt)
{
    if (open_)
        return {};  // cannot wait here: answered as Cancel would be
    open_ = true;
    const QString answer = shown_.prompt(parent, prompt);
    open_ = false;
    show_waiting();
    return answer;
}

void SequentialDialogs::message_then(QWidget* parent, const QString& text, const std::function<void()>& after)
{
    waiting_.push_back({parent, text, after});
    if (!open_)
        show_waiting();
}

void SequentialDialogs::show_waiting()
{
    while (!waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        open_ = true;
        shown_.message(next.parent, next.text);
        open_ = false;
        // With open_ clear again, after can open a dialog itself; a message from it empties the
        // queue in a nested call, and this loop then ends.
        next.after();
    }
}
