// Start-up as a player sees it, measured from outside the process: the time from just before a
// program is started until the title window's button caption is on the X screen. The game's
// executable, started with no arguments as a player starts it, takes turns with the minimal
// title window, which puts the same button at the same place; this program grabs that part of
// the screen at a fixed interval until the caption is there, then kills the program.
// It needs the xcb platform and a server without a window manager (Xvfb), where a window
// appears exactly where it asks to be. QT_SCALE_FACTOR reaches the two programs but not this
// one, which grabs in the screen's own pixels.
#include "bench_support.h"
#include "screen_title_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

// A caption counts as shown when the grab (the button less its frame) is bordered all round by
// light button face and holds enough dark pixels of text inside, but is no dark area: the bare
// root window, a mapped window not yet painted and a painted button without its caption all
// fail, whatever the server's root background.
bool is_light(QRgb pixel)
{
    return qGray(pixel) >= 200;
}
bool is_dark(QRgb pixel)
{
    return qGray(pixel) < 120;
}

bool caption_shown(const QImage& grab, double scale)
{
    const int w = grab.width();
    const int h = grab.height();
    int ring = 0;
    int light_ring = 0;
    int dark = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(grab.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1) {
                ++ring;
                light_ring += is_light(line[x]) ? 1 : 0;
            } else {
                dark += is_dark(line[x]) ? 1 : 0;
            }
        }
    }
    // At scale 1 the caption's four characters have some 120 dark pixels in the game's font,
    // 200 in the minimal program's; the strokes' area grows with the square of the scale.
    const int least_dark = static_cast<int>(40 * scale * scale);
    const int inside = (w - 2) * (h - 2);
    return light_ring * 10 >= ring * 9 && dark >= least_dark && dark * 10 <= inside * 3;
}

// The part of the screen to poll, in device pixels: the button as Qt maps a logical rectangle
// onto a screen at the origin (each edge times the scale, rounded), less a frame margin.
QRect caption_rect_in_device_pixels(double scale)
{
    const QRect button = bench::title_button_on_screen();
    const QRect device(static_cast<int>(std::lround(button.x() * scale)),
                       static_cast<int>(std::lround(button.y() * scale)),
                       static_cast<int>(std::lround(button.width() * scale)),
                       static_cast<int>(std::lround(button.height() * scale)));
    const int margin = static_cast<int>(std::ceil(3 * scale));
    return device.adjusted(margin, margin, -margin, -margin);
}

class ScreenPoller {
public:
    ScreenPoller(QScreen& screen, QRect rect, double scale, std::int64_t interval_ns)
        : screen_(screen)
        , rect_(rect)
        , scale_(scale)
        , interval_ns_(interval_ns)
    {
    }

    QImage grab()
    {
        const std::int64_t t0 = bench::monotonic_ns();
        QImage image = screen_.grabWindow(0, rect_.x(), rect_.y(), rect_.width(), rect_.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
        grab_ms.push_back(static_cast<double>(bench::monotonic_ns() - t0) / 1e6);
        return image;
    }

    bool shown(const QImage& image) const { return caption_shown(image, scale_); }

    // Sleeps until the next tick of the polling clock that started at `start`.
    void wait_for_tick(std::int64_t start)
    {
        const std::int64_t now = bench::monotonic_ns();
        const std::int64_t next = start + ((now - start) / interval_ns_ + 1) * interval_ns_;
        timespec until{static_cast<time_t>(next / 1'000'000'000), static_cast<long>(next % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) { }
    }

    // Polls until the caption is gone (a killed program's window may outlive it briefly);
    // false if it stays.
    bool wait_until_clear(int timeout_ms = 5000)
    {
        const std::int64_t start = bench::monotonic_ns();
        while (shown(grab())) {
            if (bench::monotonic_ns() - start > std::int64_t{timeout_ms} * 1'000'000)
                return false;
            wait_for_tick(start);
        }
        return true;
    }

    std::vector<double> grab_ms;

private:
    QScreen& screen_;
    QRect rect_;
    double scale_;
    std::int64_t interval_ns_;
};

struct Program {
    const char* label;  // in file names
    const char* heading;
    const char* path;
    std::vector<double> startup_ms;
};

// The environment of the started programs: a copy of this one's, taken before this program
// drops the scale for itself.
class ChildEnvironment {
public:
    ChildEnvironment()
    {
        for (char** entry = environ; *entry != nullptr; ++entry)
            strings_.emplace_back(*entry);
        for (std::string& s : strings_)
            pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }

    char* const* get() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// Starts `program`, polls until its caption is on screen, kills it; the time from just before
// the fork to the end of the grab that saw the caption, or -1 on a failure.
double time_to_caption(Program& program, const ChildEnvironment& environment, ScreenPoller& poller,
                       const QString& save_as)
{
    if (!poller.wait_until_clear()) {
        std::cerr << "the caption is on screen before " << program.label << " started\n";
        return -1;
    }
    const int null_device = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null_device < 0)
        return -1;
    std::fflush(stdout);
    const std::int64_t spawn = bench::monotonic_ns();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: this process has threads.
        dup2(null_device, STDOUT_FILENO);
        dup2(null_device, STDERR_FILENO);
        char* const arguments[] = {const_cast<char*>(program.path), nullptr};
        execve(program.path, arguments, environment.get());
        _exit(127);
    }
    close(null_device);

    double elapsed_ms = -1;
    QImage previous;
    while (true) {
        poller.wait_for_tick(spawn);
        QImage image = poller.grab();
        const std::int64_t seen = bench::monotonic_ns();
        if (poller.shown(image)) {
            elapsed_ms = static_cast<double>(seen - spawn) / 1e6;
            if (!save_as.isEmpty()) {
                image.save(save_as + ".png");
                if (!previous.isNull())
                    previous.save(save_as + "-previous.png");
            }
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::cerr << program.path << " ended (status " << status << ") before its caption was seen\n";
            return -1;
        }
        if (seen - spawn > std::int64_t{30'000} * 1'000'000) {
            std::cerr << program.path << ": no caption on screen after 30 s\n";
            break;
        }
        previous = std::move(image);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return elapsed_ms;
}

double best(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    double interval_ms = 2;
    QString save_dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--interval-ms") == 0)
            interval_ms = std::max(0.1, std::atof(argv[i + 1]));
        else if (std::strcmp(argv[i], "--save-detected") == 0)
            save_dir = QString::fromLocal8Bit(argv[i + 1]);
    }

    // The started programs get the environment as it is, scale included; this one polls the
    // screen unscaled, in device pixels.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (std::strcmp(std::getenv("QT_QPA_PLATFORM"), "xcb") != 0) {
        std::cerr << "screen_startup_bench polls an X screen: it needs QT_QPA_PLATFORM=xcb\n";
        return 2;
    }
    const ChildEnvironment environment;
    const char* scale_text = std::getenv("QT_SCALE_FACTOR");
    const std::string scale_name = scale_text != nullptr ? scale_text : "1";
    const double scale = scale_text != nullptr ? std::atof(scale_text) : 1.0;
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);

    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->devicePixelRatio() != 1.0) {
        std::cerr << "screen_startup_bench needs an unscaled primary screen\n";
        return 2;
    }
    const QRect rect = caption_rect_in_device_pixels(scale);
    const QRect window = bench::title_window_client_area;
    if (!screen->geometry().contains(rect)) {
        std::cerr << "at scale " << scale_name << " the title window needs a screen of at least "
                  << std::lround((window.x() + window.width()) * scale) << " x "
                  << std::lround((window.y() + window.height()) * scale) << " device pixels\n";
        return 2;
    }

    ScreenPoller poller(*screen, rect, scale, static_cast<std::int64_t>(interval_ms * 1e6));
    std::printf("# start-up to the title window's caption on the X screen, seen from outside: "
                "scale %s, screen %d x %d, %d runs of each program\n",
                scale_name.c_str(), screen->geometry().width(), screen->geometry().height(), runs);

    Program game{"game", "game (its executable, started with no arguments)", GAME_EXECUTABLE, {}};
    Program minimal{"minimal", "minimal title window", MINIMAL_TITLE_WINDOW, {}};
    std::vector<Program*> order{&game, &minimal};
    if (!save_dir.isEmpty())
        QDir().mkpath(save_dir);
    for (int i = 0; i < runs; ++i) {
        // Each takes its turn to go first, so neither always finds the caches warmer.
        for (std::size_t j = 0; j < order.size(); ++j) {
            Program& program = *order[(j + static_cast<std::size_t>(i)) % order.size()];
            // The first run's grabs at the moment of detection, to look at.
            const QString save_as = i == 0 && !save_dir.isEmpty()
                ? QStringLiteral("%1/poll-%2-scale%3")
                      .arg(save_dir, QLatin1String(program.label), QString::fromStdString(scale_name))
                : QString();
            const double ms = time_to_caption(program, environment, poller, save_as);
            if (ms < 0)
                return 1;
            program.startup_ms.push_back(ms);
        }
    }

    // A time runs to the end of the grab that saw the caption: late by up to one interval and
    // one grab.
    std::printf("# polls a %d x %d device-pixel rectangle at (%d, %d) every %.1f ms; a grab takes %.2f ms "
                "(median; 90th percentile %.2f ms), so a time is late by at most about %.1f ms\n",
                rect.width(), rect.height(), rect.x(), rect.y(), interval_ms, bench::median(poller.grab_ms),
                bench::percentile(poller.grab_ms, 0.9), interval_ms + bench::percentile(poller.grab_ms, 0.9));
    for (const Program* program : order) {
        std::printf("## %s\n", program->heading);
        std::printf("%-34s best %9.1f  median %9.1f   runs:", "startup_to_caption_on_screen_ms",
                    best(program->startup_ms), bench::median(program->startup_ms));
        for (double v : program->startup_ms)
            std::printf(" %.1f", v);
        std::printf("\n");
    }
    std::printf("## ratio game/minimal, best and median\n");
    std::printf("%-38s %5.2f  %5.2f\n", "caption on screen (target 1.0)",
                best(game.startup_ms) / best(minimal.startup_ms),
                bench::median(game.startup_ms) / bench::median(minimal.startup_ms));
    return 0;
}
