#include "level_window.h"

#include "dialogs.h"
#include "fixed_window.h"
#include "game_font.h"
#include "hot_spot.h"
#include "marker.h"
#include "picture_box.h"
#include "program_texts.h"
#include "text_label.h"
#include "twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int client_width_twips = 15825;
constexpr int client_height_twips = 8535;
constexpr int designed_left_twips = 2250;
constexpr int designed_top_twips = 390;

QString picture_resource(std::string_view name)
{
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LevelWindow::LevelWindow(int level_number, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), level_(level_number), dialogs_(dialogs)
{
    setObjectName(utf8(level_.record().screen));
    setWindowTitle(utf8(level_.record().caption));
    place_fixed_window(*this, twips_rect(designed_left_twips, designed_top_twips,
                                         client_width_twips, client_height_twips));

    build_widgets();
    set_tab_order();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Both timers are created enabled at 1000 ms; the load routine (already run by the Level)
    // stops Timer1 and sets Timer2 to 500 ms before either ticks.
    timer1_.setObjectName("Timer1");
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(Level::timer1_interval_ms);
    timer2_.setObjectName("Timer2");
    timer2_.setInterval(level_.timer2_interval_ms());
    connect(&timer1_, &QTimer::timeout, this, &LevelWindow::on_countdown_tick);
    connect(&timer2_, &QTimer::timeout, this, &LevelWindow::on_blink_tick);
    timer2_.start();
    show_state();
}

void LevelWindow::build_widgets()
{
    const LevelRecord& record = level_.record();
    const int n = record.number;

    // Children are created bottom-most first: Qt stacks later siblings above earlier ones.
    time_text_ = new TextLabel(this);
    time_text_->setObjectName("time_text");
    time_text_->setGeometry(twips_rect(480, 7440, 2175, 375));
    time_text_->setFont(ming_font(15.75));
    time_text_->setText(QString::fromUtf8(program_text::time_label));

    game_time_sec_ = new TextLabel(this);
    game_time_sec_->setObjectName("game_time_sec");
    game_time_sec_->setGeometry(twips_rect(2640, 7440, 1455, 375));
    game_time_sec_->setFont(ming_font(15.75));
    game_time_sec_->setText("0");

    game_msg_ = new TextLabel(this);
    game_msg_->setObjectName("game_msg");
    game_msg_->setGeometry(twips_rect(480, 7920, 7335, 375));
    game_msg_->setFont(ming_font(15.75));

    const std::array<std::string_view, 2> picture_names{record.left_picture, record.right_picture};
    const std::array<QRect, 2> picture_rects{twips_rect(480, 480, 7455, 6735),
                                             twips_rect(8160, 480, 7455, 6735)};
    for (int side : {left_picture, right_picture}) {
        auto* box = new PictureBox(this, QPixmap(picture_resource(picture_names[side])));
        box->setObjectName(side == left_picture ? "Picture1" : "Picture2");
        box->setGeometry(picture_rects[side]);
        connect(box, &PictureBox::clicked, this, [this] {
            level_.picture_miss();
            show_state();
        });
        pictures_[side] = box;
    }

    // Inside each picture, bottom-most first: markers 1-3, hot-spots 1-3, then from 4 on each
    // hot-spot with its marker above it. Nothing overlaps, so the order has no visible effect.
    const int count = record.difference_count();
    hot_spots_.resize(static_cast<std::size_t>(count));
    markers_.resize(static_cast<std::size_t>(count));
    auto add_marker = [&](int k, int side) {
        auto* marker = new Marker(pictures_[side]->inner(), marker_style.border_width_px);
        marker->setObjectName(QStringLiteral("Shape%1_%2").arg(k).arg(side));
        marker->setGeometry(twips_rect(record.difference(k).marker[side]));
        marker->hide();
        markers_[static_cast<std::size_t>(k - 1)][side] = marker;
    };
    auto add_hot_spot = [&](int k, int side) {
        auto* spot = new HotSpot(pictures_[side]->inner());
        spot->setObjectName(QStringLiteral("Label%1_%2").arg(k).arg(side));
        spot->setGeometry(twips_rect(record.difference(k).hot_spot[side]));
        connect(spot, &HotSpot::clicked, this, [this, k] {
            const Level::Outcome outcome = level_.diff_hit(k);
            show_state();
            follow_up(outcome);
        });
        hot_spots_[static_cast<std::size_t>(k - 1)][side] = spot;
    };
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

    exit_cmd_ = new QPushButton(QString::fromUtf8(program_text::exit_game), this);
    exit_cmd_->setObjectName("exit_cmd");
    exit_cmd_->setGeometry(twips_rect(13920, 8040, 1695, 375));
    connect(exit_cmd_, &QPushButton::clicked, this, &LevelWindow::end_requested);

    set_game_time_ = new QPushButton(QString::fromUtf8(program_text::set_game_time), this);
    set_game_time_->setObjectName("set_game_time");
    set_game_time_->setGeometry(twips_rect(480, 120, 1335, 255));
    connect(set_game_time_, &QPushButton::clicked, this, &LevelWindow::on_set_game_time);

    auto make_command1 = [&] {
        command1_ = new QPushButton(utf8(record.start_caption), this);
        command1_->setObjectName("Command1");
        command1_->setGeometry(record.is_last() ? twips_rect(480, 480, 15105, 6705)
                                                : twips_rect(480, 480, 15135, 6735));
        command1_->setFont(ming_font(36));
        connect(command1_, &QPushButton::clicked, this, [this] {
            level_.start();
            show_state();
        });
    };
    auto make_next_game_cmd = [&] {
        next_game_cmd_ = new QPushButton(QString::fromUtf8(program_text::next_game), this);
        next_game_cmd_->setObjectName("next_game_cmd");
        next_game_cmd_->setGeometry(twips_rect(9600, 7320, 6015, 495));
        connect(next_game_cmd_, &QPushButton::clicked, this, &LevelWindow::next_game_requested);
    };
    if (n == 2) {  // level 2 keeps next_game_cmd above the start button
        make_command1();
        make_next_game_cmd();
    } else {
        if (level_.rules().has_next_game_cmd)
            make_next_game_cmd();
        make_command1();
    }
}

void LevelWindow::set_tab_order()
{
    std::vector<QWidget*> order{pictures_[left_picture], pictures_[right_picture], exit_cmd_,
                                set_game_time_};
    if (level_.record().number == 1) {
        order.push_back(next_game_cmd_);
        order.push_back(command1_);
    } else if (level_.record().number == 2) {
        order.push_back(command1_);
        order.push_back(next_game_cmd_);
    } else {
        order.push_back(command1_);
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void LevelWindow::show_state()
{
    command1_->setVisible(level_.command1_shown());
    if (next_game_cmd_ != nullptr) {
        next_game_cmd_->setEnabled(level_.next_game_cmd_enabled());
        // A disabled button is background: its clicks and double-clicks reach the window.
        next_game_cmd_->setAttribute(Qt::WA_TransparentForMouseEvents, !level_.next_game_cmd_enabled());
    }
    set_game_time_->setVisible(level_.set_game_time_shown());
    game_time_sec_->setText(QString::fromStdString(level_.game_time_sec_text()));
    QPalette palette = game_time_sec_->palette();
    const QColor text_colour = level_.game_time_sec_colour()
        ? to_qcolor(*level_.game_time_sec_colour())
        : QWidget::palette().color(QPalette::WindowText);
    if (palette.color(QPalette::WindowText) != text_colour) {
        palette.setColor(QPalette::WindowText, text_colour);
        game_time_sec_->setPalette(palette);
    }
    game_msg_->setText(QString::fromStdString(level_.game_msg()));

    for (int k = 1; k <= level_.record().difference_count(); ++k) {
        const Level::DifferenceView& d = level_.difference(k);
        for (int side : {left_picture, right_picture}) {
            Marker* marker = markers_[static_cast<std::size_t>(k - 1)][side];
            marker->set_colour(to_qcolor(d.marker[side].colour));
            marker->setVisible(d.marker[side].shown);
            hot_spots_[static_cast<std::size_t>(k - 1)][side]->setVisible(d.hot_spot_shown[side]);
        }
    }

    // The timers follow the rules: enabling a running timer does not restart it.
    if (level_.timer1_enabled() && !timer1_.isActive())
        timer1_.start();
    else if (!level_.timer1_enabled() && timer1_.isActive())
        timer1_.stop();
    if (timer2_.interval() != level_.timer2_interval_ms())
        timer2_.setInterval(level_.timer2_interval_ms());
}

void LevelWindow::follow_up(Level::Outcome outcome)
{
    switch (outcome) {
    case Level::Outcome::none:
        break;
    case Level::Outcome::time_out:
        // The green circles are on screen before the box opens over the level.
        repaint();
        dialogs_.message(this, utf8(level_.rules().time_out_message));
        Q_EMIT timed_out();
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

void LevelWindow::on_countdown_tick()
{
    const Level::Outcome outcome = level_.countdown_tick();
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
    const QString entry = dialogs_.prompt(this, QString::fromUtf8(program_text::time_prompt), {}, false);
    level_.set_game_time(entry.toStdString());
    show_state();
}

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
    if (event->button() != Qt::LeftButton || !last_press_on_background_)
        return;
    const QString entry = dialogs_.prompt(this, QString::fromUtf8(program_text::password_prompt),
                                          QString::fromUtf8(program_text::password_title), true);
    level_.unlock(entry.toStdString());
    show_state();
}

void LevelWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT end_requested();
}
