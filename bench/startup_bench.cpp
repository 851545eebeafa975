// Start-up and memory: runs the game's start-up probe and the minimal two-picture program as
// fresh processes, several times each in alternating order, and prints each figure's median
// and the game/minimal ratios. Each child measures from the moment just before its fork.
#include "bench_support.h"

#include <sys/wait.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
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

void print_runs(const char* label, const std::vector<double>& values)
{
    std::printf("%-34s median %9.1f   runs:", label, bench::median(values));
    for (double v : values)
        std::printf(" %.1f", v);
    std::printf("\n");
}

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
    std::printf("# start-up and memory, platform %s, %d runs of each program\n",
                std::getenv("QT_QPA_PLATFORM"), runs);

    Figures game;
    Figures minimal;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always finds the caches warmer.
        const bool game_first = i % 2 == 0;
        for (int j = 0; j < 2; ++j) {
            const bool ok = (j == 0) == game_first
                ? run_once(GAME_STARTUP_PROBE, nullptr, game)
                : run_once(MINIMAL_TWO_PICTURES, "--quit-after-first-paint", minimal);
            if (!ok)
                return 1;
        }
    }

    std::printf("## game (title window Start; then each window created, shown, painted)\n");
    std::vector<std::string> game_keys{"startup_to_first_paint_ms", "startup_vmhwm_kb"};
    for (const char* window : {"game_1", "game_2", "game_3", "game_over", "game_end"}) {
        for (const char* figure : {"_create_ms", "_create_to_paint_ms", "_vmrss_kb"})
            game_keys.push_back(std::string(window) + figure);
    }
    game_keys.insert(game_keys.end(), {"all_windows_vmhwm_kb", "all_windows_vmrss_kb"});
    for (const std::string& key : game_keys)
        print_runs(key.c_str(), game[key]);
    std::printf("## minimal two-picture program\n");
    for (const char* key : {"startup_to_first_paint_ms", "startup_vmhwm_kb"})
        print_runs(key, minimal[key]);

    const double minimal_startup = bench::median(minimal["startup_to_first_paint_ms"]);
    const double minimal_memory = bench::median(minimal["startup_vmhwm_kb"]);
    std::printf("## ratios game/minimal (target: at most 1.30)\n");
    std::printf("startup_to_first_paint            %.2f\n",
                bench::median(game["startup_to_first_paint_ms"]) / minimal_startup);
    std::printf("peak_memory_at_first_paint        %.2f\n",
                bench::median(game["startup_vmhwm_kb"]) / minimal_memory);
    std::printf("peak_memory_all_six_windows       %.2f\n",
                bench::median(game["all_windows_vmhwm_kb"]) / minimal_memory);
    return 0;
}
