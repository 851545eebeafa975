// The game's own start-up, exactly as main.cpp runs it, with a probe that notes when the title
// window has finished its first paint. From there it goes on to create and show every other
// window, the way play reaches them (the new one is shown before the old one is hidden), and
// prints how long each took and the peak resident memory once all six exist.
#include "bench_support.h"

#include "app/application_setup.h"
#include "app/game.h"
#include "core/levels.h"
#include "core/screens.h"
#include "ui/dialogs.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"

#include <functional>
#include <string_view>

namespace {

// Creates a window (through `create`), shows it, hides `previous`, and reports the time to
// create it and to its first finished paint.
QWidget& open_window(std::string_view name, const std::function<QWidget&()>& create, QWidget& previous)
{
    const std::int64_t t0 = bench::monotonic_ns();
    QWidget& window = create();
    const std::int64_t created = bench::monotonic_ns();
    const int before = bench::probe().painted(&window).count;
    window.show();
    previous.hide();
    const std::int64_t painted = bench::probe().wait_for_paint(&window, before);
    if (painted < 0) {
        std::fprintf(stderr, "%s was never painted\n", std::string(name).c_str());
        std::exit(1);
    }
    const std::string key(name);
    bench::report((key + "_create_ms").c_str(), static_cast<double>(created - t0) / 1e6);
    bench::report((key + "_create_to_paint_ms").c_str(), static_cast<double>(painted - t0) / 1e6);
    bench::report((key + "_vmrss_kb").c_str(), static_cast<double>(bench::status_kb("VmRSS")));
    return window;
}

}  // namespace

int main(int argc, char** argv)
{
    // As main.cpp, with the probing application in place of QApplication.
    bench::PaintProbeApplication app(argc, argv);
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);

    // Once the title window has painted, measure; the event loop is already running by then
    // or the paint happened inside open(), either way the measuring runs from the loop.
    bool measured = false;
    auto measure_rest = [&] {
        const QObject* start = &game.start();
        const std::int64_t first_paint = bench::probe().painted(start).done_ns;
        bench::report("startup_to_first_paint_ms", bench::ms_since_process_start(first_paint));
        bench::report("startup_vmhwm_kb", static_cast<double>(bench::status_kb("VmHWM")));

        QWidget* previous = &game.start();
        for (const LevelRecord& record : levels())
            previous = &open_window(
                record.name, [&]() -> QWidget& { return game.level(record.number); }, *previous);
        previous = &open_window(
            screen::game_over.name, [&]() -> QWidget& { return game.game_over(); }, *previous);
        previous = &open_window(
            screen::victory.name, [&]() -> QWidget& { return game.game_end(); }, *previous);
        bench::report("all_windows_vmhwm_kb", static_cast<double>(bench::status_kb("VmHWM")));
        bench::report("all_windows_vmrss_kb", static_cast<double>(bench::status_kb("VmRSS")));
        QCoreApplication::exit(0);
    };
    app.after_paint = [&] {
        const QWidget* start = game.created_windows().start;
        if (!measured && start != nullptr && bench::probe().painted(start).count > 0) {
            measured = true;
            QMetaObject::invokeMethod(&app, measure_rest, Qt::QueuedConnection);
        }
    };

    game.open();
    return app.exec();
}
