/*
 * Queues log messages in the file-wide watch while the toolkit starts. A fatal message, or a
 * missing screen found by confirm_started(), reports and ends the process; otherwise hand_back()
 * restores the earlier handler and replays the queue through it. The destructor makes the same
 * call, for a guard that was never confirmed.
 */
#include "startup/platform_start_guard.h"

#include "startup/platform_start_failure.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QScreen>

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The guard's watch: the message handler is a plain function, and the toolkit may log from any
// of its threads.
struct Watch {
    std::mutex mutex;
    bool watching = false;
    PlatformRequest request;
    std::vector<LoggedMessage> held;
    QtMessageHandler previous_handler = nullptr;
};

Watch watch;

QByteArray copy_of(const char* text)
{
    return text == nullptr ? QByteArray() : QByteArray(text);
}

const char* pointer_to(const QByteArray& text)
{
    // Null and empty stay distinct, so a context field that came as null is replayed as null.
    return text.isNull() ? nullptr : text.constData();
}

[[noreturn]] void fail(const Exit& exit)
{
    // _Exit runs no destructors or exit handlers and need not flush streams, so report() must have
    // written its text out.
    std::_Exit(exit.report());
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(watch.mutex);
    if (!watch.watching) {  // handed back while this one was on its way
        lock.unlock();
        // This reaches the restored handler, not hold() again: hand_back() clears watching and
        // reinstalls under one lock.
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        fail(describe_platform_start_failure(watch.request, watch.held, text));
    watch.held.push_back({type, copy_of(context.file), context.line, copy_of(context.function),
                          copy_of(context.category), text});
}

void hand_back()
{
    std::vector<LoggedMessage> held;
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard lock(watch.mutex);
        // Makes the destructor's call do nothing after confirm_started().
        if (!watch.watching)
            return;
        watch.watching = false;
        previous = watch.previous_handler;
        qInstallMessageHandler(previous);
        held.swap(watch.held);
    }
    // Replayed outside the lock, so a message logged meanwhile by another thread can come out
    // before these.
    for (const LoggedMessage& message : held) {
        const QMessageLogContext context(pointer_to(message.file), message.line, pointer_to(message.function),
                                         pointer_to(message.category));
        previous(message.type, context, message.text);
    }
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(PlatformRequest request)
{
    std::lock_guard lock(watch.mutex);
    watch.request = std::move(request);
    watch.watching = true;
    // Installed under the lock, so a message arriving at once waits until previous_handler is
    // stored.
    watch.previous_handler = qInstallMessageHandler(&hold);
}

PlatformStartGuard::~PlatformStartGuard()
{
    hand_back();
}

void PlatformStartGuard::confirm_started()
{
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::lock_guard lock(watch.mutex);
        fail(describe_platform_without_screen(QGuiApplication::platformName()));
    }
    hand_back();
}
