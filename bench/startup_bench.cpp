// Start-up and memory: runs the game's start-up probe and the two minimal programs (the title
// window alone, the two pictures of a level) as fresh processes, several times each in turns,
// and prints each figure's best and median and the game/minimal ratios. Each child measures
// from the moment just before its fork; a scale set in QT_SCALE_FACTOR reaches all three.
#include "bench_support.h"

#include "core/levels.h"
#include "core/screens.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Figures = std::map<std::string, std::vector<double>>;

// Runs one program to its end and adds its "key value" lines to `figures`.
bool run_once(const char* program, const char* argument, Figures& figures)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    std::fflush(stdout);
    const std::int64_t spawn = bench::monotonic_ns();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv(bench::spawn_time_variable, std::to_string(spawn).c_str(), 1);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << program << " failed (status " << status << ")\n";
        return false;
    }
    std::istringstream lines(text);
    std::string key;
    double value = 0;
    while (lines >> key >> value)
        figures[key].push_back(value);
    return true;
}

double best(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void print_runs(const char* label, const std::vector<double>& values)
{
    std::printf("%-34s best %9.1f  median %9.1f   runs:", label, best(values), bench::median(values));
    for (double v : values)
        std::printf(" %.1f", v);
    std::printf("\n");
}

void print_ratio(const char* label, const std::vector<double>& game, const std::vector<double>& minimal)
{
    std::printf("%-38s %5.2f  %5.2f\n", label, best(game) / best(minimal),
                bench::median(game) / bench::median(minimal));
}

struct Program {
    const char* path;
    const char* argument;
    Figures figures;
};

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    // Offscreen unless the caller chose a platform (e.g. xcb under Xvfb).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    std::printf("# start-up and memory, platform %s, scale %s, %d runs of each program\n",
                std::getenv("QT_QPA_PLATFORM"), scale != nullptr ? scale : "1", runs);

    Program game{GAME_STARTUP_PROBE, nullptr, {}};
    Program title{MINIMAL_TITLE_WINDOW, "--quit-after-first-paint", {}};
    Program pictures{MINIMAL_TWO_PICTURES, "--quit-after-first-paint", {}};
    std::vector<Program*> order{&game, &title, &pictures};
    for (int i = 0; i < runs; ++i) {
        // Each takes its turn to go first, so none always finds the caches warmer.
        for (std::size_t j = 0; j < order.size(); ++j) {
            Program& program = *order[(j + static_cast<std::size_t>(i)) % order.size()];
            if (!run_once(program.path, program.argument, program.figures))
                return 1;
        }
    }

    std::printf("## game (title window Start; then each window created, shown, painted)\n");
    std::vector<std::string> game_keys{"startup_to_first_paint_ms", "startup_vmhwm_kb"};
    std::vector<std::string_view> windows;  // in the order the probe opens them
    for (const LevelRecord& record : levels())
        windows.push_back(record.name);
    windows.insert(windows.end(), {screen::game_over.name, screen::victory.name});
    for (const std::string_view window : windows) {
        for (const char* figure : {"_create_ms", "_create_to_paint_ms", "_vmrss_kb"})
            game_keys.push_back(std::string(window) + figure);
    }
    game_keys.insert(game_keys.end(), {"all_windows_vmhwm_kb", "all_windows_vmrss_kb"});
    for (const std::string& key : game_keys)
        print_runs(key.c_str(), game.figures[key]);
    for (const auto& [heading, program] :
         {std::pair{"minimal title window", &title}, std::pair{"minimal two-picture program", &pictures}}) {
        std::printf("## %s\n", heading);
        for (const char* key : {"startup_to_first_paint_ms", "startup_vmhwm_kb"})
            print_runs(key, program->figures[key]);
    }

    const char* startup = "startup_to_first_paint_ms";
    const char* peak = "startup_vmhwm_kb";
    std::printf("## ratios game/minimal, best and median\n");
    print_ratio("startup, title window (target 1.0)", game.figures[startup], title.figures[startup]);
    print_ratio("startup, two pictures (at most 1.3)", game.figures[startup], pictures.figures[startup]);
    print_ratio("peak memory at the title window", game.figures[peak], pictures.figures[peak]);
    print_ratio("peak memory, all six windows", game.figures["all_windows_vmhwm_kb"], pictures.figures[peak]);
    return 0;
}
