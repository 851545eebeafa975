/*
 * Answers message boxes and prompts from a script. Both kinds are logged in asked and stacked on
 * open_ by open; answer_from then closes them from the top down, at once or from the event loop,
 * running while_open before the callback.
 */
#include "driver/scripted_dialogs.h"

#include "core/test_password.h"

#include <QtGlobal>
#include <QTimer>

#include <utility>

ScriptedDialogs::Answers ScriptedDialogs::answers_from_environment()
{
    return qgetenv("SCRIPTED_DIALOGS_ANSWER") == "later" ? Answers::later : Answers::at_once;
}

ScriptedDialogs::ScriptedDialogs(Answers when)
    : when_(when)
{
}

void ScriptedDialogs::message(QWidget* parent, const QString& text, Closed closed)
{
    asked.push_back({text, {}, parent ? parent->objectName() : QString(), false, false});
    open(parent, [closed = std::move(closed)](const QString&) { closed(); }, {});
}

void ScriptedDialogs::prompt(QWidget* parent, const Prompt& prompt, Answered answered)
{
    asked.push_back(
        {prompt.text, prompt.title, parent ? parent->objectName() : QString(), prompt.secret, true});
    // Taken when the prompt opens, not when it closes, so answers follow the order of asking; with
    // none left the answer is a null QString.
    QString answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    open(parent, std::move(answered), std::move(answer));
}

void ScriptedDialogs::open(QWidget* parent, Answered answered, QString answer)
{
    open_.push_back({parent, parent != nullptr, std::move(answered), std::move(answer)});
    if (when_ == Answers::at_once) {
        answer_from(open_.size() - 1);
        return;
    }
    QTimer::singleShot(0, poster_.get(), [this] { answer_from(first_unseen()); });
}

std::size_t ScriptedDialogs::first_unseen() const
{
    // With four dialogs open and the lower two looked at, this gives 2, so answer_from closes
    // indices 3 and 2.
    std::size_t depth = open_.size();
    while (depth > 0 && !open_[depth - 1].looked_at)
        --depth;
    return depth;
}

void ScriptedDialogs::answer_from(std::size_t depth)
{
    while (open_.size() > depth) {
        const std::size_t top = open_.size() - 1;
        if (open_[top].looked_at)
            return;  // the player is looking at it, further down the stack
        // Set before while_open, which may itself open dialogs or run events: a nested answer_from
        // then stops at this one instead of closing it too.
        open_[top].looked_at = true;
        if (while_open)
            while_open(open_[top].parent);
        answer_from(top + 1);
        // Taken off the stack before its callback runs, so that a dialog the callback opens does
        // not land on top of a finished one.
        Open done = std::move(open_[top]);
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(top));
        // A dialog goes with its parent, unanswered.
        if (!done.has_parent || done.parent != nullptr)
            done.answered(done.answer);
    }
}

QString right_password()
{
    const std::string_view password = test_option_password();
    return QString::fromUtf8(password.data(), static_cast<qsizetype>(password.size()));
}
