#include "startup/platform_start_guard.h"

#include "startup/platform_start_failure.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QScreen>

#include <atomic>
#include <cstdlib>
#include <utility>

namespace {

// The message handler is a plain function, so it finds its guard here.
std::atomic<PlatformStartGuard*> watching_guard{nullptr};

QByteArray copy_of(const char* text)
{
    return text == nullptr ? QByteArray() : QByteArray(text);
}

const char* pointer_to(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(PlatformRequest request)
    : request_(std::move(request))
{
    std::lock_guard lock(mutex_);
    watching_guard = this;
    watching_ = true;
    previous_handler_ = qInstallMessageHandler(&PlatformStartGuard::hold);
}

PlatformStartGuard::~PlatformStartGuard()
{
    hand_back();
}

void PlatformStartGuard::hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    PlatformStartGuard* guard = watching_guard;
    std::unique_lock<std::mutex> lock;
    if (guard != nullptr)
        lock = std::unique_lock(guard->mutex_);
    if (guard == nullptr || !guard->watching_) {  // handed back while this one was on its way
        if (lock.owns_lock())
            lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        std::vector<LoggedMessage> logged;
        for (const HeldMessage& message : guard->held_)
            logged.push_back({message.type, QString::fromUtf8(message.category), message.text});
        fail(describe_platform_start_failure(guard->request_, logged, text));
    }
    guard->held_.push_back({type, copy_of(context.file), context.line, copy_of(context.function),
                            copy_of(context.category), text});
}

void PlatformStartGuard::fail(const Exit& exit)
{
    std::_Exit(exit.report());
}

void PlatformStartGuard::confirm_started()
{
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::lock_guard lock(mutex_);
        fail(describe_platform_without_screen(QGuiApplication::platformName()));
    }
    hand_back();
}

void PlatformStartGuard::hand_back()
{
    std::vector<HeldMessage> held;
    {
        std::lock_guard lock(mutex_);
        if (!watching_)
            return;
        watching_ = false;
        qInstallMessageHandler(previous_handler_);
        watching_guard = nullptr;
        held.swap(held_);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(pointer_to(message.file), message.line, pointer_to(message.function),
                                         pointer_to(message.category));
        previous_handler_(message.type, context, message.text);
    }
}
