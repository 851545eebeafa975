#include "ui/game_window.h"

#include "core/screens.h"
#include "ui/double_click_guard.h"
#include "ui/game_palette.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

GameWindow::GameWindow(const QString& name, const QString& caption, const QRect& client_area)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setPalette(game_palette());
    // At its designed place; a page places its windows in the view itself (web/view_fit.h).
    setGeometry(client_area);
    setFixedSize(client_area.size());
}

GameWindow::GameWindow(const ScreenRecord& screen)
    : GameWindow(QString::fromUtf8(screen.name), QString::fromUtf8(screen.caption),
                 twips_rect(screen.client_area))
{
}

void GameWindow::share_input_memory(InputMemory& memory)
{
    input_memory_ = &memory;
    if (double_click_guard_ != nullptr)
        double_click_guard_->use_memory(memory);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT end_requested();
}

void GameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // the window system restoring it, not the game showing it
    if (double_click_guard_ == nullptr) {
        double_click_guard_ = new DoubleClickGuard(*windowHandle(), *input_memory_);
        connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::keep_size_on_new_screen);
    }
    double_click_guard_->arm();
}

void GameWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;  // minimised: kept, so that it comes back at once
    // The toolkit keeps a hidden window's painted pixels (megabytes at a high scale), though the
    // game shows it again only after a move, which repaints it whole at whatever size the store
    // has then. Not an empty store: some window systems reject a zero-sized buffer.
    if (QBackingStore* store = backingStore(); store != nullptr && store->size() != QSize(1, 1))
        store->resize(QSize(1, 1));
}

void GameWindow::keep_size_on_new_screen()
{
    // Moved to a screen of another pixel ratio, a window may keep its size in device pixels and
    // so change in logical ones, fixed size or not (Qt 6.8 does). The resize that brings that
    // comes after the screen change: the window takes its own size back once it is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (size() != minimumSize())
                resize(minimumSize());
        },
        Qt::QueuedConnection);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    input_memory_->last_release = {event->key(), event->timestamp()};
    QWidget::keyReleaseEvent(event);
}

bool GameWindow::is_activation_key(const QKeyEvent& event, bool space_too) const
{
    const InputMemory::Release& last_release = input_memory_->last_release;
    // A held key would go on to press whatever the next window focuses.
    const bool repeated = event.isAutoRepeat()
        || (event.timestamp() != 0 && event.key() == last_release.key
            && event.timestamp() == last_release.timestamp);
    if (repeated)
        return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
        || (space_too && event.key() == Qt::Key_Space);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // A button outside a dialog ignores Return and Enter, which then come here.
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button != nullptr && is_activation_key(*event, false) && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
