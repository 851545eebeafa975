/*
 * Runs one level of a spot-the-difference game in a window, with the rules kept in level_ and
 * their display here. The constructor builds the widgets first, since placing them, fitting
 * captions and chaining the focus order all work on what exists by then. After that, clicks, timer
 * ticks and dialog answers take one path: a handler changes level_, show_state() brings widgets
 * and timers into line with its state, and follow_up() turns an outcome into a message box or a
 * signal. arrange() moves the widgets without touching the level, while hold_time() freezes both
 * timers and lets them go on where they stopped.
 */
#include "ui/level_window.h"

#include "core/level_layout.h"
#include "core/time_value.h"
#include "core/window_texts.h"
#include "ui/click_area.h"
#include "ui/dialogs.h"
#include "ui/fitted_caption.h"
#include "ui/game_font.h"
#include "ui/marker.h"
#include "ui/picture_box.h"
#include "ui/picture_zoom.h"
#include "ui/text_label.h"
#include "ui/twips.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// The length is passed on because a string_view need not end in a null character.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// Passed to the base class before any member of the window exists, so it cannot ask arrangement_
// and takes the side-by-side layout; place_widgets() then sets the size for the real arrangement.
QRect level_window_area()
{
    const LevelWindowLayout& designed = level_window_layout(Arrangement::side_by_side);
    return twips_rect(2250, 390, designed.client_width, designed.client_height);
}

QSize level_window_size(Arrangement arrangement)
{
    const LevelWindowLayout& layout = level_window_layout(arrangement);
    return twips_rect(0, 0, layout.client_width, layout.client_height).size();
}

// The window keeps a reference to dialogs, which must outlive it.
LevelWindow::LevelWindow(int level_number, Dialogs& dialogs)
    : GameWindow(text(::level(level_number).name), text(::level(level_number).caption), level_window_area())
    , level_(level_number)
    , dialogs_(dialogs)
{
    build_widgets();
    place_widgets();
    // Once the buttons have their sizes, which are the same in every arrangement.
    for (QPushButton* button : {command1_, next_game_cmd_, set_game_time_, exit_cmd_}) {
        // Null for next_game_cmd_ in a level without a next one.
        if (button != nullptr)
            shrink_font_to_fit_caption(*button);
    }
    set_tab_order();
    // The search goes through all descendants, so hot-spots inside the pictures are watched too. A
    // widget made after this loop would not be, and a press on it would leave
    // last_press_on_background_ as it was.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    timer1_.setObjectName("Timer1");
    // Qt's default coarse timers may be off by some 5 percent, which a countdown would show.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(Level::countdown_interval_ms);
    timer2_.setObjectName("Timer2");
    connect(&timer1_, &QTimer::timeout, this, &LevelWindow::on_countdown_tick);
    connect(&timer2_, &QTimer::timeout, this, &LevelWindow::on_blink_tick);
    // Must come before timer2_ starts, as it gives that timer its interval: a QTimer's default of
    // 0 would fire on every pass of the event loop.
    show_state();
    // The blink ticks from the window's creation until the program ends, also while hidden.
    timer2_.start();
}

// Runs once. Only markers and hot-spots get their places here, inside their picture; the window's
// direct children wait for place_widgets().
void LevelWindow::build_widgets()
{
    const LevelRecord& record = level_.record();

    // Children are created bottom-most first: Qt stacks later siblings above earlier ones.
    time_text_ = new TextLabel(this);
    time_text_->setObjectName("time_text");
    time_text_->setFont(ming_font(15.75));
    time_text_->setText(QString::fromUtf8(window_text::time_label));

    game_time_sec_ = new TextLabel(this);
    game_time_sec_->setObjectName("game_time_sec");
    game_time_sec_->setFont(ming_font(15.75));

    game_msg_ = new TextLabel(this);
    game_msg_->setObjectName("game_msg");
    game_msg_->setFont(ming_font(15.75));

    const std::array<std::string_view, 2> picture_names{record.left_picture, record.right_picture};
    // The area inside the frame: the border comes off on both sides, hence twice in each
    // direction. It is measured on the left picture and only once, so the one zoom that both
    // pictures follow counts on their having the same size in every arrangement.
    const QSize picture_area = twips_rect(level_window_layout(arrangement_).pictures[left_picture]).size()
        - 2 * QSize(PictureBox::border, PictureBox::border);
    zoom_ = new PictureZoom(picture_area, this);
    for (int side : {left_picture, right_picture}) {
        auto* box = new PictureBox(this, picture_names[side]);
        box->setObjectName(side == left_picture ? "Picture1" : "Picture2");
        box->follow(*zoom_);
        connect(box, &PictureBox::clicked, this, [this] {
            level_.picture_miss();
            show_state();
        });
        pictures_[side] = box;
    }

    // Inside each picture, bottom-most first: markers 1-3, hot-spots 1-3, then from 4 on each
    // hot-spot with its marker above it. A hot-spot lies inside its own marker, which takes no
    // clicks, and different differences never overlap, so the order shows nowhere.
    const int count = record.difference_count();
    // Differences are numbered from 1 but stored from 0: difference 4 has its widgets at index 3,
    // one for each side.
    hot_spots_.resize(static_cast<std::size_t>(count));
    markers_.resize(static_cast<std::size_t>(count));
    auto add_marker = [&](int k, int side) {
        auto* marker = new Marker(pictures_[side]->inner(), marker_style.border_width_px);
        marker->setObjectName(QStringLiteral("Shape%1_%2").arg(k).arg(side));
        pictures_[side]->place(*marker, twips_rect(record.difference(k).marker[side]));
        markers_[static_cast<std::size_t>(k - 1)][side] = marker;
    };
    auto add_hot_spot = [&](int k, int side) {
        auto* spot = new ClickArea(pictures_[side]->inner());
        spot->setObjectName(QStringLiteral("Label%1_%2").arg(k).arg(side));
        pictures_[side]->place(*spot, twips_rect(record.difference(k).hot_spot[side]));
        // The spots on both sides report the same k, so a difference can be hit in either picture.
        // The new state is shown before the outcome is followed up, because a message box may hold
        // up everything after it.
        connect(spot, &ClickArea::clicked, this, [this, k] {
            const Level::Outcome outcome = level_.diff_hit(k);
            show_state();
            follow_up(outcome);
        });
        hot_spots_[static_cast<std::size_t>(k - 1)][side] = spot;
    };
    // With 5 differences each side gets markers 1-3, spots 1-3, spot 4, marker 4, spot 5, marker
    // 5. With 2, the first loops end at 2 and the last one does not run.
    for (int side : {left_picture, right_picture}) {
        for (int k = 1; k <= std::min(count, 3); ++k)
            add_marker(k, side);
        for (int k = 1; k <= std::min(count, 3); ++k)
            add_hot_spot(k, side);
        for (int k = 4; k <= count; ++k) {
            add_hot_spot(k, side);
            add_marker(k, side);
        }
    }

    exit_cmd_ = new QPushButton(QString::fromUtf8(window_text::exit_game), this);
    exit_cmd_->setObjectName("exit_cmd");
    connect(exit_cmd_, &QPushButton::clicked, this, &GameWindow::end_requested);

    set_game_time_ = new QPushButton(QString::fromUtf8(window_text::set_game_time), this);
    set_game_time_->setObjectName("set_game_time");
    connect(set_game_time_, &QPushButton::clicked, this, &LevelWindow::on_set_game_time);

    auto make_command1 = [&] {
        command1_ = new QPushButton(text(record.start_caption), this);
        command1_->setObjectName("Command1");
        command1_->setFont(ming_font(36));
        connect(command1_, &QPushButton::clicked, this, [this] {
            level_.start();
            show_state();
        });
    };
    auto make_next_game_cmd = [&] {
        next_game_cmd_ = new QPushButton(QString::fromUtf8(window_text::next_game), this);
        next_game_cmd_->setObjectName("next_game_cmd");
        connect(next_game_cmd_, &QPushButton::clicked, this, &LevelWindow::next_game_requested);
    };
    // The button made later lies on top where the two overlap. Without a next level next_game_cmd_
    // stays null, which the other methods check for.
    if (!record.has_next_level) {
        make_command1();
    } else if (record.layout.next_button_above_start) {
        make_command1();
        make_next_game_cmd();
    } else {
        make_next_game_cmd();
        make_command1();
    }
}

// Needs the widgets from build_widgets(), and may run again for each new arrangement. Markers and
// hot-spots are not named here: as children inside the pictures they move along with them.
void LevelWindow::place_widgets()
{
    const LevelWindowLayout& layout = level_window_layout(arrangement_);
    // This also sets the minimumSize() that GameWindow returns to after a change of screen, so it
    // has to follow the arrangement.
    setFixedSize(level_window_size(arrangement_));
    for (int side : {left_picture, right_picture})
        pictures_[side]->setGeometry(twips_rect(layout.pictures[side]));
    command1_->setGeometry(twips_rect(start_button(arrangement_, level_.record())));
    if (next_game_cmd_ != nullptr)
        next_game_cmd_->setGeometry(twips_rect(layout.next_game_cmd));
    set_game_time_->setGeometry(twips_rect(layout.set_game_time));
    exit_cmd_->setGeometry(twips_rect(layout.exit_cmd));
    game_msg_->setGeometry(twips_rect(layout.game_msg));
    game_time_sec_->setGeometry(twips_rect(layout.game_time_sec));
    time_text_->setGeometry(twips_rect(layout.time_text));
}

void LevelWindow::arrange(Arrangement arrangement)
{
    if (arrangement == arrangement_)
        return;
    arrangement_ = arrangement;
    place_widgets();
}

// Focus runs through the pictures, the exit button and the time button, then the start and next
// buttons in the order the level's record asks for.
void LevelWindow::set_tab_order()
{
    std::vector<QWidget*> order{pictures_[left_picture], pictures_[right_picture], exit_cmd_, set_game_time_};
    if (next_game_cmd_ == nullptr)
        order.push_back(command1_);
    else if (level_.record().layout.next_button_first_in_focus_order)
        order.insert(order.end(), {next_game_cmd_, command1_});
    else
        order.insert(order.end(), {command1_, next_game_cmd_});
    // Each call links just one pair, so the chain is built from front to back, every widget
    // following one already in place.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Derives everything from the level's state and remembers nothing itself, so it can be called
// after any change and as often as wanted. Each blink tick calls it, which is why the costlier
// settings below are made only when they differ.
void LevelWindow::show_state()
{
    const LevelState& state = level_.state();
    command1_->setVisible(state.phase == Phase::waiting);
    if (state.phase == Phase::waiting)
        zoom_->reset();
    if (next_game_cmd_ != nullptr) {
        const bool enabled = state.phase == Phase::cleared;
        next_game_cmd_->setEnabled(enabled);
        // A disabled button is background: its clicks and double-clicks reach the window.
        next_game_cmd_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    }
    set_game_time_->setVisible(state.test_option_unlocked);
    game_time_sec_->setText(QString::fromStdString(time_value_text(state.time_left)));
    // Starts from the window's text colour, not the label's own, which may still hold the red of
    // an earlier call.
    QColor time_colour = QWidget::palette().color(QPalette::WindowText);
    if (state.time_colour != TimeColour::standard)
        time_colour = to_qcolor(state.time_colour == TimeColour::red ? colour::red : colour::black);
    QPalette palette = game_time_sec_->palette();
    if (palette.color(QPalette::WindowText) != time_colour) {
        palette.setColor(QPalette::WindowText, time_colour);
        game_time_sec_->setPalette(palette);
    }
    game_msg_->setText(text(state.message));

    for (int k = 1; k <= level_.record().difference_count(); ++k) {
        // Not found: no marker, the spot takes clicks. Found: marker in its usual colour, spot
        // hidden. Revealed: green marker, and the spot stays, so a click there still goes to
        // diff_hit().
        const DifferenceState d = state.difference(k);
        const QColor marker_colour =
            to_qcolor(d == DifferenceState::revealed ? colour::green : marker_style.colour);
        for (int side : {left_picture, right_picture}) {
            Marker* marker = markers_[static_cast<std::size_t>(k - 1)][side];
            marker->set_colour(marker_colour);
            marker->setVisible(d != DifferenceState::not_found);
            hot_spots_[static_cast<std::size_t>(k - 1)][side]->setVisible(d != DifferenceState::found);
        }
    }

    // Starting a running timer again would restart its interval.
    const bool counting_down = state.phase == Phase::running && !time_held_;
    // A level that starts while time is held gets no countdown yet; the first call after the hold,
    // at the latest from a blink tick, starts it with a whole interval.
    if (counting_down != timer1_.isActive()) {
        if (counting_down)
            timer1_.start(Level::countdown_interval_ms);
        else
            timer1_.stop();
    }
    // Setting the interval of a running timer restarts it, so calls that change nothing must leave
    // it alone. This also puts back the full interval after hold_time() has restarted the timer
    // with a shorter rest; a stopped timer stays stopped.
    if (timer2_.interval() != state.blink_interval_ms)
        timer2_.setInterval(state.blink_interval_ms);
}

// Comes last in a handler: a dialog may return only once it is closed, and whoever receives the
// signals may already have moved on from this window.
void LevelWindow::follow_up(Level::Outcome outcome)
{
    switch (outcome) {
    case Level::Outcome::none:
        break;
    case Level::Outcome::time_out:
        // The green circles are on screen before the box opens over the level.
        repaint();
        // The box is a child of this window. If the window goes first, the box goes unanswered and
        // the function holding this is not run.
        dialogs_.message(this, text(level_.record().time_out_message), [this] { Q_EMIT timed_out(); });
        break;
    case Level::Outcome::victory:
        Q_EMIT victory();
        break;
    }
}

void LevelWindow::rest_victor()
{
    level_.rest_victor();
    show_state();
}

// Does not call show_state() itself; timers that were running are restarted directly with the time
// they had left.
void LevelWindow::hold_time(bool held)
{
    // A second hold in a row would find the timers stopped and overwrite the saved times with -1,
    // so they would not start again.
    if (held == time_held_)
        return;
    time_held_ = held;
    const auto hold = [](QTimer& timer, int& left_ms) {
        // -1 stands for a timer that was not running, 0 for a tick already due. Held with 300 ms
        // to go, a timer is later started for 300 ms; with 0 it fires on the next pass of the
        // event loop, so the tick is not lost.
        left_ms = timer.isActive() ? std::max(0, timer.remainingTime()) : -1;
        timer.stop();
    };
    // The rest of the interval first, then the whole one again from the next tick's handler.
    const auto go_on = [](QTimer& timer, int& left_ms) {
        if (left_ms >= 0)
            timer.start(left_ms);
        left_ms = -1;
    };
    if (held) {
        hold(timer1_, timer1_left_ms_);
        hold(timer2_, timer2_left_ms_);
    } else {
        go_on(timer1_, timer1_left_ms_);
        go_on(timer2_, timer2_left_ms_);
    }
}

void LevelWindow::on_countdown_tick()
{
    // Back to whole seconds after the rest of one that time held.
    if (timer1_.interval() != Level::countdown_interval_ms)
        timer1_.setInterval(Level::countdown_interval_ms);
    const Level::Outcome outcome = level_.countdown_tick();
    // If the tick has ended the running phase, this stops timer1_ before a box opens, whose event
    // loop would otherwise keep the countdown ticking.
    show_state();
    follow_up(outcome);
}

void LevelWindow::on_blink_tick()
{
    level_.blink_tick();
    show_state();
}

void LevelWindow::on_set_game_time()
{
    // The countdown goes on while the prompt is open, so the entry meets the level as it is when
    // the player answers. Cancel arrives as an empty text and is passed on like any entry.
    dialogs_.prompt(this,
                    {.text = QString::fromUtf8(window_text::time_prompt), .title = {}, .takes = Qt::ImhFormattedNumbersOnly},
                    [this](const QString& entry) {
                        level_.set_game_time(entry.toStdString());
                        show_state();
                    });
}

// Sees a child's press before the child does and lets it through. If the child ignores the press,
// Qt hands it on to the window, and mousePressEvent() then sets the flag again.
bool LevelWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        last_press_on_background_ = false;
    return false;
}

void LevelWindow::mousePressEvent(QMouseEvent* event)
{
    last_press_on_background_ = true;
    event->accept();
}

void LevelWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the window's own background gets here: pictures, labels and enabled buttons keep
    // their double-clicks; hidden widgets and disabled buttons let them through. Qt turns the
    // second press of a double-click into this event, so the last press was the first click.
    event->accept();
    // A press on a picture quickly followed by one on the background can also arrive as a
    // double-click here. The filter cleared the flag at the first press, so no prompt opens.
    if (event->button() != Qt::LeftButton || !last_press_on_background_)
        return;
    dialogs_.prompt(this,
                    {.text = QString::fromUtf8(window_text::password_prompt),
                     .title = QString::fromUtf8(window_text::password_title),
                     .secret = true,
                     .takes = Qt::ImhDigitsOnly},
                    [this](const QString& entry) {
                        // The level judges the entry; show_state() then shows or hides the time
                        // button by test_option_unlocked.
                        level_.unlock(entry.toStdString());
                        show_state();
                    });
}
