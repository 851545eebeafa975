#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// What the benchmark programs share: clocks, memory figures, medians, and an application
// that notes when a window or widget has finished painting.
namespace bench {

inline std::int64_t monotonic_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// The launcher passes the monotonic time it took just before fork() in this variable, so a
// child can measure from its own process start at full clock resolution.
inline constexpr const char* spawn_time_variable = "BENCH_SPAWN_MONOTONIC_NS";

// The monotonic time at which this process started. Without a launcher this falls back to
// /proc/self/stat's starttime (boot-time clock ticks, 10 ms resolution), moved onto the
// monotonic clock by way of CLOCK_BOOTTIME.
inline std::int64_t process_start_ns()
{
    if (const char* spawned = std::getenv(spawn_time_variable))
        return std::strtoll(spawned, nullptr, 10);
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22; the command name (field 2) may hold spaces, so count from its closing ')'.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field;
    const std::int64_t ticks = std::stoll(field);
    const std::int64_t start_boot_ns = ticks * 1'000'000'000 / sysconf(_SC_CLK_TCK);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const std::int64_t now_boot_ns = std::int64_t{boot.tv_sec} * 1'000'000'000 + boot.tv_nsec;
    return monotonic_ns() - (now_boot_ns - start_boot_ns);
}

inline double ms_since_process_start(std::int64_t at_ns)
{
    return static_cast<double>(at_ns - process_start_ns()) / 1e6;
}

// A line of /proc/self/status in kB, e.g. "VmHWM" (peak resident set) or "VmRSS".
inline long status_kb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

inline double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& tv) { return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Output is "key value" lines, so the launcher and the script can read them back.
inline void report(const char* key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// A QApplication that notes, for every widget painted and for the window it belongs to, the
// moment its repaint was complete: the end of the expose or update-request event in which the
// window system or the repaint manager painted every dirty widget of the window and flushed
// them (or, for a paint outside those, of the event that caused it).
class PaintProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        frames_.push_back(event->type());
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            const int anchor = repaint_frame();
            auto* widget = static_cast<QWidget*>(receiver);
            for (const QObject* painted :
                 {static_cast<QObject*>(widget), static_cast<QObject*>(widget->window())}) {
                auto it = pending_.find(painted);
                if (it == pending_.end() || *it > anchor)
                    pending_.insert(painted, anchor);
            }
        }
        const bool handled = QApplication::notify(receiver, event);
        frames_.pop_back();
        const int ended = static_cast<int>(frames_.size());
        bool recorded = false;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (*it >= ended) {
                Painted& p = painted_[it.key()];
                ++p.count;
                p.done_ns = monotonic_ns();
                it = pending_.erase(it);
                recorded = true;
            } else {
                ++it;
            }
        }
        if (recorded && after_paint)
            after_paint();
        return handled;
    }

    struct Painted {
        int count = 0;
        std::int64_t done_ns = 0;
    };

    Painted painted(const QObject* widget) const { return painted_.value(widget); }

    // Called after each outermost event that painted something.
    std::function<void()> after_paint;

    // Handles events until `widget` (or, for a window, any of its widgets) has finished one
    // more paint than `before`; returns the moment that paint was done, or -1 on a timeout.
    std::int64_t wait_for_paint(const QObject* widget, int before, int timeout_ms = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (painted(widget).count <= before) {
            if (waited.elapsed() > timeout_ms)
                return -1;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return painted(widget).done_ns;
    }

private:
    // The frame a paint belongs to: the outermost expose or update request under way, else
    // the event that was being handled when the paint was sent.
    int repaint_frame() const
    {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (frames_[i] == QEvent::Expose || frames_[i] == QEvent::UpdateRequest)
                return static_cast<int>(i);
        }
        return std::max(0, static_cast<int>(frames_.size()) - 2);
    }

    std::vector<QEvent::Type> frames_;
    QHash<const QObject*, int> pending_;
    QHash<const QObject*, Painted> painted_;
};

inline PaintProbeApplication& probe()
{
    return *static_cast<PaintProbeApplication*>(QCoreApplication::instance());
}

// How the minimal programs measure: once `window` has finished its first paint, the time since
// the process started and the peak resident memory; with --quit-after-first-paint as the first
// argument the program then ends.
inline void report_first_paint(const QWidget& window, int argc, char** argv)
{
    const bool quit = argc > 1 && std::strcmp(argv[1], "--quit-after-first-paint") == 0;
    probe().after_paint = [&window, quit, measured = false]() mutable {
        if (measured || probe().painted(&window).count == 0)
            return;
        measured = true;
        report("startup_to_first_paint_ms", ms_since_process_start(probe().painted(&window).done_ns));
        report("startup_vmhwm_kb", static_cast<double>(status_kb("VmHWM")));
        if (quit)
            QMetaObject::invokeMethod(
                &probe(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
}

}  // namespace bench
