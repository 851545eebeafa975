/*
 * Plays the real game windows with random input and checks after the events that screen, level
 * state and program state agree. The test slot builds one RandomPlayer per seed, and the player
 * owns a Game and passes itself in as that game's Dialogs. An event can therefore call back into
 * the player, which delivers further timer ticks while the dialog counts as open and then answers
 * it before the original event returns. The first broken rule is kept and stops the play, and the
 * test prints it with the seed and the latest events for a replay. Random choices come from one
 * generator, so adding, removing or reordering a draw changes what a given seed plays.
 */
#include "app/game.h"
#include "core/level.h"
#include "core/time_value.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/scripted_dialogs.h"
#include "driver/window_parts.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace driver;

namespace {

// An unset variable reads as an empty string, which toLongLong() rejects just like text that is
// not a number, so both cases give the fallback.
long long env_number(const char* name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// What one seed's game went through, to show that the random play gets somewhere.
struct Tally {
    // Counts top-level events and also the ticks delivered while a dialog is open, so it is the
    // figure that the event budget is measured against.
    long long events = 0;
    int time_outs = 0;
    int time_outs_behind_prompt = 0;
    int password_prompts = 0;
    int time_prompts = 0;
    int victories = 0;
    int highest_level = 0;
    // Stays at this text unless the program ends, when top_level_event() replaces it with the
    // event that was noted last at top level.
    QString ending = QStringLiteral("event budget spent");

    // Sums the counters but takes the maximum for highest_level; ending belongs to a single game
    // and is not carried over.
    void add(const Tally& t)
    {
        events += t.events;
        time_outs += t.time_outs;
        time_outs_behind_prompt += t.time_outs_behind_prompt;
        password_prompts += t.password_prompts;
        time_prompts += t.time_prompts;
        victories += t.victories;
        highest_level = std::max(highest_level, t.highest_level);
    }
};

// One program run driven by one seed: random clicks, double-clicks, closes and timer ticks
// on the real windows, random answers to its dialogs (it is the program's Dialogs), and the
// invariants checked after every event. Everything random comes from the seed.
class RandomPlayer : public Dialogs {
public:
    // The order matters: rng_ has to be seeded before below() is drawn from here. A seed repeats
    // its game only with the same standard library, because the results of
    // std::uniform_int_distribution are left to the implementation.
    RandomPlayer(quint64 seed, long long max_events)
        : rng_(seed)
        , max_events_(max_events)
    {
        // Some players find differences fast, others slowly enough to run out of time.
        hot_spot_weight_ = std::array{2, 6, 12}[static_cast<std::size_t>(below(3))];
        game_ = std::make_unique<Game>(*this);
        QObject::connect(game_.get(), &Game::program_ended, [this] { ++ended_signals_; });
    }

    // Plays until the program ends or the events run out; the first broken rule, or empty.
    QString play()
    {
        // The opening screen is checked by after_event() before any input. Since while_open()
        // tests the same budget as the loop here, tally.events never goes past max_events_, even
        // when one top-level event opens dialogs that take many ticks.
        game_->open();
        if (!QTest::qWaitForWindowExposed(&game_->start()))
            return QStringLiteral("the title screen never showed");
        after_event();
        while (failure_.isEmpty() && !game_->ended() && tally.events < max_events_)
            top_level_event();
        return failure_;
    }

    // At most the last 16 noted lines, oldest first; each carries the event number that was
    // current when it was noted.
    QString recent_events() const
    {
        QStringList lines(recent_.begin(), recent_.end());
        return lines.join(QLatin1Char('\n'));
    }

    // The value of tally.events when the first rule broke, or -1 while none has.
    long long failing_event() const { return failing_event_; }

    Tally tally;

    // Each message box is counted as a time-out. It is behind a prompt when prompts_open_ is above
    // zero, which happens when a tick delivered by the prompt's while_open() brings the box up.
    // The closed callback runs before this returns, so the game carries on inside the same event.
    void message(QWidget* parent, const QString& text, Closed closed) override
    {
        ++tally.time_outs;
        if (prompts_open_ > 0)
            ++tally.time_outs_behind_prompt;
        note(QStringLiteral("  message box \"%1\"").arg(text));
        while_open(parent);
        closed();
    }

    // prompts_open_ covers only the time the prompt is being looked at. It drops before the answer
    // is handed over, so a message box caused by the answer itself is not counted as being behind
    // this prompt.
    void prompt(QWidget* parent, const Prompt& asked, Answered answered) override
    {
        const bool secret = asked.secret;
        ++(secret ? tally.password_prompts : tally.time_prompts);
        ++prompts_open_;
        while_open(parent);
        --prompts_open_;
        const QString answer = random_answer(secret);
        note(QStringLiteral("  %1 prompt answered \"%2\"")
                 .arg(secret ? QStringLiteral("password") : QStringLiteral("time"), answer));
        answered(answer);
    }

private:
    // Where a level's widgets are, looked up once per window.
    struct LevelWidgets {
        QWidget* command1 = nullptr;
        QWidget* next_game_cmd = nullptr;
        QWidget* set_game_time = nullptr;
        QWidget* exit_cmd = nullptr;
        std::array<QWidget*, 2> pictures{};
        QLabel* game_time_sec = nullptr;
        QLabel* game_msg = nullptr;
        std::vector<std::array<QWidget*, 2>> markers;  // index k - 1, then side
        std::vector<std::array<QWidget*, 2>> hot_spots;
    };

    // Uniform over 0 to n - 1. n must be at least 1, because the distribution requires its lower
    // bound not to exceed its upper one; callers check for empty lists or pass positive sizes.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int per_thousand) { return below(1000) < per_thousand; }

    // Called before the event is delivered, so the log shows a cause ahead of the dialogs it
    // opens. Ticks made inside while_open() have a depth above zero and leave
    // last_top_level_event_ alone.
    void note(const QString& what)
    {
        if (dialog_depth_ == 0)
            last_top_level_event_ = what;
        recent_.push_back(QStringLiteral("#%1 %2").arg(tally.events).arg(what));
        if (recent_.size() > 16)
            recent_.pop_front();
    }

    // Only the first failure is kept, as later ones are often mere consequences. A non-empty
    // failure_ is also the stop signal for play() and for the tick loop in while_open().
    void fail(const QString& why)
    {
        if (failure_.isEmpty()) {
            failure_ = why;
            failing_event_ = tally.events;
        }
    }

    // Levels are numbered from 1 while the array starts at 0. The result is null for a level whose
    // window does not exist yet, so callers test it first.
    LevelWindow* created_level(int number) const
    {
        return game_->created_windows().levels[static_cast<std::size_t>(number - 1)];
    }

    bool is_game_end(const QWidget* window) const { return window == game_->created_windows().game_end; }

    // The first call for a window fills its entry and later calls reuse it. References stay valid
    // while other levels are added, since std::map does not move its elements. A missing widget is
    // reported through fail() and its null pointer stays in the entry, so callers must look at
    // failure_ before using a fresh one.
    const LevelWidgets& widgets(LevelWindow& window)
    {
        auto [it, is_new] = widgets_.try_emplace(&window);
        LevelWidgets& w = it->second;
        if (is_new) {
            auto child = [&](const QString& name) {
                QWidget* found = window.findChild<QWidget*>(name);
                if (found == nullptr)
                    fail(QStringLiteral("%1 has no %2").arg(window.objectName(), name));
                return found;
            };
            w.command1 = child(QStringLiteral("Command1"));
            // Looked up without child() because a level may lack this button; target() tests the
            // pointer for null.
            w.next_game_cmd = window.findChild<QWidget*>(QStringLiteral("next_game_cmd"));
            w.set_game_time = child(QStringLiteral("set_game_time"));
            w.exit_cmd = child(QStringLiteral("exit_cmd"));
            w.pictures = {child(QStringLiteral("Picture1")), child(QStringLiteral("Picture2"))};
            w.game_time_sec = window.findChild<QLabel*>(QStringLiteral("game_time_sec"));
            w.game_msg = window.findChild<QLabel*>(QStringLiteral("game_msg"));
            if (w.game_time_sec == nullptr || w.game_msg == nullptr)
                fail(QStringLiteral("%1 has no game_time_sec or game_msg label").arg(window.objectName()));
            const int count = window.level().record().difference_count();
            for (int k = 1; k <= count; ++k) {
                w.markers.push_back({child(marker_name(k, 0)), child(marker_name(k, 1))});
                w.hot_spots.push_back({child(hot_spot_name(k, 0)), child(hot_spot_name(k, 1))});
            }
        }
        return w;
    }

    // Returns the first visible window or null. That it is the only one is checked separately by
    // broken_invariant().
    QWidget* visible_window() const
    {
        for (GameWindow* w : game_->created_windows().all()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }

    // The rules that hold between events; the first broken one, or empty.
    QString broken_invariant()
    {
        // The count of windows comes first because it applies in both states: none after the end,
        // exactly one before it. Once the program has ended, the level checks below are skipped.
        const int visible = visible_window_count(*game_);
        if (game_->ended())
            return visible == 0 ? QString() : QStringLiteral("%1 windows left after the end").arg(visible);
        if (visible != 1)
            return QStringLiteral("%1 windows visible").arg(visible);
        if (ended_signals_ != 0)
            return QStringLiteral("program_ended emitted but the program runs on");
        for (int n = 1; n <= level_count; ++n) {
            LevelWindow* window = created_level(n);
            if (window == nullptr)
                continue;
            const LevelWidgets& w = widgets(*window);
            // widgets() may just have failed to find something and left null pointers in w, so
            // this has to come before they are dereferenced.
            if (!failure_.isEmpty())
                return failure_;
            const Level& level = window->level();
            const LevelState& state = level.state();
            const QString where = window->objectName();
            int found = 0;
            for (int k = 1; k <= level.record().difference_count(); ++k) {
                const DifferenceState d = state.difference(k);
                const auto& markers = w.markers[static_cast<std::size_t>(k - 1)];
                const auto& spots = w.hot_spots[static_cast<std::size_t>(k - 1)];
                // The two flags are not opposites: marker and hot-spot are both expected on screen
                // for a state that is neither not_found nor found.
                const bool marker_shown = d != DifferenceState::not_found;
                const bool hot_spot_shown = d != DifferenceState::found;
                for (int side : {0, 1}) {
                    // isVisibleTo() tells whether the widget would show if the window did, so the
                    // check also works for hidden levels, where isVisible() would be false
                    // throughout.
                    if (markers[side]->isVisibleTo(window) != marker_shown)
                        return QStringLiteral("%1: %2 shown %3, level says %4")
                            .arg(where, marker_name(k, side))
                            .arg(!marker_shown)
                            .arg(marker_shown);
                    if (spots[side]->isVisibleTo(window) != hot_spot_shown)
                        return QStringLiteral("%1: %2 shown %3, level says %4")
                            .arg(where, hot_spot_name(k, side))
                            .arg(!hot_spot_shown)
                            .arg(hot_spot_shown);
                }
                // Counts from the widgets and not from the state, so that diffs_left is compared
                // with what the player sees. With 5 differences, of which 2 have both markers
                // shown and both hot-spots gone, diffs_left must be 3.
                const bool found_on_screen = markers[0]->isVisibleTo(window)
                    && markers[1]->isVisibleTo(window) && !spots[0]->isVisibleTo(window)
                    && !spots[1]->isVisibleTo(window);
                found += found_on_screen ? 1 : 0;
            }
            if (state.diffs_left != level.record().difference_count() - found)
                return QStringLiteral("%1: diffs_left %2 with %3 of %4 found")
                    .arg(where)
                    .arg(state.diffs_left)
                    .arg(found)
                    .arg(level.record().difference_count());
            // A level runs once Command1 is hidden and until no differences are left. The check
            // goes one way only: an active Timer1 needs a running level, but a running level with
            // a stopped Timer1 is not reported.
            const bool running = !w.command1->isVisibleTo(window) && state.diffs_left != 0;
            if (window->timer1().isActive() && !running)
                return QStringLiteral("%1: Timer1 runs while the level does not (Command1 %2, diffs_left %3)")
                    .arg(where,
                         w.command1->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"))
                    .arg(state.diffs_left);
            if (!window->isVisible()) {
                // Every level is reset right after it is hidden, whichever way it was left: its
                // time is that of the same level freshly loaded with the same time entered.
                Level fresh(n);
                // Entering the same text into a new Level lets the level's own rules work out the
                // expected time, so the test needs no second copy of them.
                fresh.set_game_time(state.custom_time_text);
                if (window->timer1().isActive() || !w.command1->isVisibleTo(window) || found != 0
                    || state.time_left != fresh.state().time_left || !w.game_msg->text().isEmpty())
                    return QStringLiteral("%1 is hidden but not in its starting state").arg(where);
            }
            // Applies to hidden levels too, so a reset must refresh the label along with
            // time_left.
            const QString time_text = QString::fromStdString(time_value_text(state.time_left));
            if (w.game_time_sec->text() != time_text)
                return QStringLiteral("%1: game_time_sec shows \"%2\", time left is %3 (\"%4\")")
                    .arg(where, w.game_time_sec->text())
                    .arg(state.time_left)
                    .arg(time_text);
        }
        return {};
    }

    // Does no further checking once a rule is broken. highest_level follows the windows that have
    // been created, whether or not they are on screen now.
    void after_event()
    {
        if (failure_.isEmpty()) {
            const QString broken = broken_invariant();
            if (!broken.isEmpty())
                fail(broken);
        }
        for (int n = 1; n <= level_count; ++n) {
            if (created_level(n) != nullptr)
                tally.highest_level = std::max(tally.highest_level, n);
        }
    }

    // A tick of a random running timer of any created level, hidden ones included; a
    // stopped timer delivers nothing, so it is never ticked.
    void tick_a_timer()
    {
        std::vector<std::pair<QTimer*, QString>> running;
        for (int n = 1; n <= level_count; ++n) {
            LevelWindow* window = created_level(n);
            if (window == nullptr)
                continue;
            // Countdown ticks weigh more, so that time runs out now and then.
            for (int i = 0; i < 4 && window->timer1().isActive(); ++i)
                running.emplace_back(&window->timer1(), window->objectName() + QStringLiteral(".Timer1"));
            // Timer2 gets one entry against four for Timer1, so with both running on a single
            // level the countdown is picked 4 times in 5.
            if (window->timer2().isActive())
                running.emplace_back(&window->timer2(), window->objectName() + QStringLiteral(".Timer2"));
        }
        // The caller has already counted the event, so a tick with nothing to deliver still uses
        // up budget and the loops come to an end.
        if (running.empty()) {
            note(QStringLiteral("no timer running"));
            return;
        }
        const auto& [timer, name] =
            running[static_cast<std::size_t>(below(static_cast<int>(running.size())))];
        // The tick can run a countdown out, which calls message(), then while_open(), and so comes
        // back into this method. The list is local, so a nested call builds its own from the
        // timers running at that moment.
        note(QStringLiteral("tick %1").arg(name));
        tick(*timer);
    }

    // The player looks at a dialog: no clicks reach the windows, but timers keep ticking,
    // so a countdown can run out behind a prompt.
    void while_open(QWidget* parent)
    {
        if (parent == nullptr || !parent->isVisible())
            fail(QStringLiteral("a dialog opened over %1, which is not on screen")
                     .arg(parent != nullptr ? parent->objectName() : QStringLiteral("no window")));
        // The rules must hold while the dialog is open as well, before any tick is delivered
        // behind it.
        after_event();
        // The depth is raised as part of the test, whatever its outcome, so the decrement at the
        // end always matches. Ticks are delivered up to the third nested dialog only, which bounds
        // the recursion through tick_a_timer().
        if (++dialog_depth_ <= 3 && chance(500)) {
            // Mostly 1 to 5 ticks; in 15% of cases 1 to 150, enough to give a countdown a real
            // chance to run out behind a prompt.
            const int ticks = chance(150) ? 1 + below(150) : 1 + below(5);
            for (int i = 0; i < ticks && failure_.isEmpty() && tally.events < max_events_; ++i) {
                ++tally.events;
                tick_a_timer();
                after_event();
            }
        }
        --dialog_depth_;
    }

    QString random_answer(bool secret)
    {
        static const QStringList passwords{right_password(), " " + right_password(), right_password() + "1",
                                           "abc", ""};
        // Includes a negative number, zero, a number with a suffix and 1e400, which is too large
        // for a double.
        static const QStringList numbers{"5", "12.5", "-3", "0", QStringLiteral("30秒"), "1e400"};
        static const QStringList texts{"hello", QStringLiteral("時間"), "  ", right_password() + "x"};
        // Of 100 values, 0 to 59 give an answer of the prompt's own kind, 60 to 69 one of the
        // other kind, 70 to 84 unrelated text, and 85 to 99 cancel.
        const int r = below(100);
        const int own = 60;  // answers of the prompt's own kind come first
        if (r < own)
            return secret ? passwords[below(static_cast<int>(passwords.size()))]
                          : numbers[below(static_cast<int>(numbers.size()))];
        if (r < own + 10)
            return secret ? numbers[below(static_cast<int>(numbers.size()))]
                          : passwords[below(static_cast<int>(passwords.size()))];
        if (r < own + 25)
            return texts[below(static_cast<int>(texts.size()))];
        return {};  // Cancel
    }

    QPoint anywhere(const QWidget& window) { return QPoint(below(window.width()), below(window.height())); }

    // Clicks are given in window coordinates, so the centre is mapped up from the widget; the
    // window must be an ancestor of it.
    static QPoint centre(const QWidget& window, const QWidget& widget)
    {
        return widget.mapTo(&window, widget.rect().center());
    }

    // A point where play moves on: a hot-spot, a button, the game-over words.
    QPoint target(QWidget& window)
    {
        if (auto* level = qobject_cast<LevelWindow*>(&window)) {
            const LevelWidgets& w = widgets(*level);
            std::vector<std::pair<int, QPoint>> choices;  // weight, point
            // While Command1 is shown the level is not being played, so pressing it is offered in
            // place of the hot-spots. For each difference one of the two sides is drawn, and it
            // counts only if its hot-spot is still there.
            if (!w.command1->isVisibleTo(level)) {
                for (std::size_t k = 0; k < w.hot_spots.size(); ++k) {
                    const int side = below(2);
                    if (w.hot_spots[k][side]->isVisibleTo(level))
                        choices.emplace_back(hot_spot_weight_, centre(*level, *w.hot_spots[k][side]));
                }
            } else {
                choices.emplace_back(25, centre(*level, *w.command1));
            }
            if (w.next_game_cmd != nullptr && w.next_game_cmd->isEnabled())
                choices.emplace_back(25, centre(*level, *w.next_game_cmd));
            if (w.set_game_time->isVisibleTo(level))
                choices.emplace_back(20, centre(*level, *w.set_game_time));
            // A point somewhere in a picture, mostly a miss. The margin keeps it off the edges: a
            // width of 200 gives x from 4 to 195. The picture must be more than 8 pixels wide and
            // high for below() to be valid. This choice is always present, so total is never zero.
            const QWidget& picture = *w.pictures[static_cast<std::size_t>(below(2))];
            choices.emplace_back(
                10,
                picture.mapTo(level,
                              QPoint(4 + below(picture.width() - 8), 4 + below(picture.height() - 8))));
            int total = 0;
            for (const auto& c : choices)
                total += c.first;
            // With Command1 (25), set_game_time (20) and the picture (10), total is 55 and r runs
            // from 0 to 2200. Only 2200 means the exit button; the rest reduce evenly to 0 to 54.
            // A reduced r of 30 passes Command1, leaving 5, and 5 is below 20, so set_game_time is
            // chosen.
            int r = below(total * 40 + 1);
            if (r == total * 40)  // seldom: the exit button
                return centre(*level, *w.exit_cmd);
            r %= total;
            for (const auto& c : choices) {
                if (r < c.first)
                    return c.second;
                r -= c.first;
            }
        }
        if (is_game_end(&window))
            return anywhere(window);
        // Reached only for windows that are not levels, since the weighted pick above always
        // returns. Label1 takes precedence over Command1 if a window has both.
        if (auto* label1 = window.findChild<QWidget*>(QStringLiteral("Label1")))
            return centre(window, *label1);
        if (auto* command1 = window.findChild<QWidget*>(QStringLiteral("Command1")))
            return centre(window, *command1);
        return anywhere(window);
    }

    // A point on the window's own background, where a double-click asks for the password.
    QPoint background(QWidget& window)
    {
        // Gives up after 40 tries, so a window covered by its children cannot hang the test; the
        // point returned then may lie on a child.
        for (int attempt = 0; attempt < 40; ++attempt) {
            const QPoint p = anywhere(window);
            if (window.childAt(p) == nullptr)
                return p;
        }
        return anywhere(window);
    }

    // The named widget under a point: a picture's inner area has no name of its own.
    static QString name_under(QWidget& window, QPoint p)
    {
        // Climbs from the innermost child to the first ancestor with a name. click_ends() relies
        // on this too, so a hit on an unnamed part inside exit_cmd counts as the exit button.
        for (QWidget* under = window.childAt(p); under != nullptr && under != &window;
             under = under->parentWidget()) {
            if (!under->objectName().isEmpty())
                return under->objectName();
        }
        return QStringLiteral("background");
    }

    static QString describe(QWidget& window, QPoint p)
    {
        return QStringLiteral("%1 (%2,%3) on %4")
            .arg(window.objectName())
            .arg(p.x())
            .arg(p.y())
            .arg(name_under(window, p));
    }

    // Whether a click there must end the program: the victory screen, or an exit button.
    bool click_ends(QWidget& window, QPoint p) const
    {
        return is_game_end(&window) || name_under(window, p) == QLatin1String("exit_cmd");
    }

    // Delivers one event and compares the outcome with must_end, which is settled beforehand. It
    // stays false for a tick, so a timer that ends the program is a failure.
    void top_level_event()
    {
        QWidget* window = visible_window();
        if (window == nullptr) {
            fail(QStringLiteral("no window visible"));
            return;
        }
        ++tally.events;
        const bool on_game_end = is_game_end(window);
        bool must_end = false;
        const int r = below(1000);
        // Out of 1000: 380 ticks, 520 clicks of which the 320 from 580 to 899 are aimed, 99
        // double-clicks of which the 59 from 940 on are aimed, and a single value, 999, for
        // closing the window.
        if (r < 380) {
            tick_a_timer();
        } else if (r < 999) {
            const bool is_level = qobject_cast<LevelWindow*>(window) != nullptr;
            const bool aimed = (r >= 580 && r < 900) || r >= 940;
            const bool double_click_it = r >= 900;
            const QPoint p = !aimed           ? anywhere(*window)
                : double_click_it && is_level ? background(*window)
                                              : target(*window);
            note(QStringLiteral("%1%2 %3").arg(aimed ? QStringLiteral("aimed ") : QString(),
                                               double_click_it ? QStringLiteral("double-click")
                                                               : QStringLiteral("click"),
                                               describe(*window, p)));
            // Decided before the click, because the click may hide the window or change what lies
            // under the point.
            must_end = click_ends(*window, p);
            if (double_click_it)
                double_click(*window, p);
            else
                click(*window, p);
        } else {
            note(QStringLiteral("close %1").arg(window->objectName()));
            must_end = true;
            window->close();
        }
        // Counted only on the event that brings the victory screen up; on_game_end was taken
        // before the event, so later events on that screen do not count again.
        if (game_->created_windows().game_end != nullptr && game_->game_end().isVisible() && !on_game_end)
            ++tally.victories;
        after_event();
        if (!failure_.isEmpty())
            return;
        if (game_->ended()) {
            // The end must be announced exactly once and only by an event that is meant to cause
            // it. The opposite case, an ending event the program survives, is caught in the last
            // branch.
            if (ended_signals_ != 1)
                fail(QStringLiteral("program_ended emitted %1 times").arg(ended_signals_));
            else if (!must_end)
                fail(QStringLiteral("the program ended on an event that does not end it"));
            tally.ending = last_top_level_event_;
        } else if (must_end) {
            fail(QStringLiteral("the program runs on after an event that ends it"));
        }
    }

    std::mt19937_64 rng_;
    long long max_events_;
    // Weighed against the other choices in target(), where a picture point has 10; a player with 2
    // per hot-spot therefore misses far more often than one with 12.
    int hot_spot_weight_ = 1;
    std::unique_ptr<Game> game_;
    // Keyed by window address and filled with plain pointers, so it relies on a level window
    // staying alive, once created, for as long as the player uses it.
    std::map<const LevelWindow*, LevelWidgets> widgets_;
    int ended_signals_ = 0;
    int dialog_depth_ = 0;
    int prompts_open_ = 0;
    QString failure_;
    long long failing_event_ = -1;
    std::deque<QString> recent_;
    QString last_top_level_event_;
};

}  // namespace

// Long seeded random play on the real program: every event a player can cause, in any order.
class RandomPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Catches any sequence of clicks, double-clicks, closes, timer ticks (also behind an open
    // dialog) and dialog answers that leaves a level's screen out of step with its rules, more
    // or fewer than one window on screen, a countdown running where it must not, or an ending
    // that does not end the program cleanly.
    void random_events_keep_every_invariant()
    {
        // Declared ahead of the players, so it exists before the first game is built and outlasts
        // the last one.
        const ManualClock manual_clock;

        // RANDOM_PLAY_SEED replays one seed; otherwise seeds run from RANDOM_PLAY_FIRST_SEED
        // until RANDOM_PLAY_EVENTS events have been played, each program for at most its
        // share of RANDOM_PLAY_EVENTS / RANDOM_PLAY_SEEDS events.
        const long long replay = env_number("RANDOM_PLAY_SEED", -1);
        // The lower bounds of 1 matter: they prevent a division by zero, and a game with a budget
        // of 0 would add no events and keep the loop below from ending. The defaults give 40000 /
        // 10 = 4000 events per game. Any negative RANDOM_PLAY_SEED means no replay.
        const long long total_events = std::max(1LL, env_number("RANDOM_PLAY_EVENTS", 40000));
        const long long seeds = std::max(1LL, env_number("RANDOM_PLAY_SEEDS", 10));
        const long long per_seed = replay >= 0 ? total_events : std::max(1LL, total_events / seeds);
        long long seed = replay >= 0 ? replay : env_number("RANDOM_PLAY_FIRST_SEED", 1);

        Tally all;
        int seeds_played = 0;
        QElapsedTimer clock;
        clock.start();
        // Games that end early leave events over, so more seeds than RANDOM_PLAY_SEEDS may be
        // played. The last game still gets its full share, so the sum can go past total_events by
        // up to per_seed - 1.
        while (all.events < total_events) {
            RandomPlayer player(static_cast<quint64>(seed), per_seed);
            const QString failure = player.play();
            if (!failure.isEmpty()) {
                // The hint passes per_seed as the event count because a replay gives its whole
                // total to one game, which then has the same budget as the failing one. QFAIL
                // returns from the slot, so no further seeds are played.
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\n(replay with RANDOM_PLAY_SEED=%1 "
                                                "RANDOM_PLAY_EVENTS=%4)\nlast events:\n%5")
                                     .arg(seed)
                                     .arg(player.failing_event())
                                     .arg(failure)
                                     .arg(per_seed)
                                     .arg(player.recent_events())));
            }
            const Tally& t = player.tally;
            qInfo("seed %lld: %lld events, up to level %d, %d time-outs (%d behind a prompt), "
                  "%d password prompts, %d time prompts, %d victories; ended by %s",
                  seed, t.events, t.highest_level, t.time_outs, t.time_outs_behind_prompt, t.password_prompts,
                  t.time_prompts, t.victories, qPrintable(t.ending));
            all.add(t);
            ++seeds_played;
            ++seed;
            // A replay is one game, even if it ended before using up its events.
            if (replay >= 0)
                break;
        }
        qInfo("%lld events over %d seeds in %lld ms: %d time-outs (%d behind a prompt), "
              "%d password prompts, %d time prompts, %d victories",
              all.events, seeds_played, static_cast<long long>(clock.elapsed()), all.time_outs,
              all.time_outs_behind_prompt, all.password_prompts, all.time_prompts, all.victories);

        // A long run that never got behind a prompt or to a time-out or a victory would
        // prove little: the aim of the clicks needs tuning then.
        if (replay < 0 && all.events >= 10000) {
            // Skipped for replays and short runs, which may well miss these situations. Password
            // prompts are reported above but not required.
            QVERIFY(all.time_outs > 0 && all.time_outs_behind_prompt > 0);
            QVERIFY(all.victories > 0 && all.time_prompts > 0);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
