// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: start-up time, memory and idle CPU of the game against a bare
// Qt window, under the X server named by DISPLAY.
//
// Each run starts the program, takes the time until its first window is mapped, the peak
// resident memory one second later, and the CPU time it uses during the two idle seconds
// after that. The two programs alternate, after one warm-up run each. Both write down the
// moments of their start-up (StartupMarks) into a file in XDG_RUNTIME_DIR, so that the
// time from process start is told step by step.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The steps of start-up, in order: the moments the programs mark, with the map that the
// X server reports between them.
const char *const Steps[]
    = {"application constructed", "window built", "window mapped", "first paint finished"};
const char *const Mapped = Steps[2];

struct Sample
{
    double startupMs;
    double peakResidentMb;
    double idleCpuMs;
    std::map<std::string, double> msToStep;
};

std::string marksFile()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime ? runtime : "/tmp") + "/codepelmar-startup-marks";
}

// The moments the program marked, in milliseconds after it was started.
std::map<std::string, double> readMarks(Clock::time_point started)
{
    std::map<std::string, double> steps;
    std::ifstream marks(marksFile());
    long long nanoseconds = 0;
    std::string step;
    while (marks >> nanoseconds && std::getline(marks >> std::ws, step)) {
        const Clock::time_point at {std::chrono::nanoseconds(nanoseconds)};
        steps[step] = std::chrono::duration<double, std::milli>(at - started).count();
    }
    std::remove(marksFile().c_str());
    return steps;
}

double peakResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double cpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15) // utime, stime
            ticks += std::stol(field);
        if (index == 15)
            break;
    }
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Waits for the first MapNotify of a top-level window.
bool waitForMap(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
        if (mapped)
            return true;
    }
    return false;
}

Sample measure(const std::string &program)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server at DISPLAY\n");
        std::exit(1);
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::remove(marksFile().c_str());
    setenv("CODE_PELMAR_STARTUP_MARKS", marksFile().c_str(), 1);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto started = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    if (!waitForMap(connection)) {
        std::fprintf(stderr, "lost the X server while %s started\n", program.c_str());
        std::exit(1);
    }
    const auto mapped = Clock::now();

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double memory = peakResidentMb(pid);
    const double cpuBefore = cpuMs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double idleCpu = cpuMs(pid) - cpuBefore;

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    const double startup = std::chrono::duration<double, std::milli>(mapped - started).count();
    std::map<std::string, double> steps = readMarks(started);
    steps[Mapped] = startup;
    return {startup, memory, idleCpu, steps};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string programs[] = {argv[1], argv[2]};
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;

    for (const std::string &program : programs)
        measure(program); // warm-up: the file cache and fontconfig's cache
    std::vector<Sample> samples[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which)
            samples[which].push_back(measure(programs[which]));
    }

    double medians[2][3];
    const char *names[] = {"game", "bare Qt window"};
    std::printf("%-16s %12s %16s %14s\n", "median of ", "start-up ms", "peak resident MB",
                "idle CPU ms/2s");
    for (int which = 0; which < 2; ++which) {
        std::vector<double> startup, memory, cpu;
        for (const Sample &sample : samples[which]) {
            startup.push_back(sample.startupMs);
            memory.push_back(sample.peakResidentMb);
            cpu.push_back(sample.idleCpuMs);
        }
        medians[which][0] = median(startup);
        medians[which][1] = median(memory);
        medians[which][2] = median(cpu);
        std::printf("%-16s %12.1f %16.1f %14.1f\n", names[which], medians[which][0],
                    medians[which][1], medians[which][2]);
    }
    std::printf("game / bare: start-up %.2f x, memory %+.1f MB (%d runs each)\n",
                medians[0][0] / medians[1][0], medians[0][1] - medians[1][1], runs);

    std::printf("median ms from process start to   %8s %8s %8s\n", "game", "bare", "extra");
    for (const char *step : Steps) {
        double stepMedians[2];
        for (int which = 0; which < 2; ++which) {
            std::vector<double> times;
            for (const Sample &sample : samples[which]) {
                const auto found = sample.msToStep.find(step);
                if (found != sample.msToStep.end())
                    times.push_back(found->second);
            }
            stepMedians[which] = times.empty() ? 0 : median(times);
        }
        std::printf("  %-32s %8.1f %8.1f %+8.1f\n", step, stepMedians[0], stepMedians[1],
                    stepMedians[0] - stepMedians[1]);
    }
    return 0;
}
