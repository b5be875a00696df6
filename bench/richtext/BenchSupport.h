#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace nim::bench {

/// Prints one figure as "name: value unit".
inline void report(const char *name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

/// The median run time in milliseconds of `runs` calls of `work`.
template <typename Work>
double medianMilliseconds(int runs, Work work)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

/// Throughput in MB/s (10^6 bytes per second) of `work` over `bytes` bytes, run for about `seconds`.
template <typename Work>
double megabytesPerSecond(qint64 bytes, double seconds, Work work)
{
    work(); // warm caches and code page tables
    QElapsedTimer timer;
    timer.start();
    qint64 runs = 0;
    while (timer.nsecsElapsed() < qint64(seconds * 1e9)) {
        work();
        ++runs;
    }
    return double(bytes) * double(runs) / (double(timer.nsecsElapsed()) / 1e9) / 1e6;
}

/// The same in MB per second of this thread's processor time: on a machine shared with other work it shows what
/// the code costs rather than how much of a core it was given.
template <typename Work>
double megabytesPerCpuSecond(qint64 bytes, double seconds, Work work)
{
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    work();
    const double start = cpuSeconds();
    qint64 runs = 0;
    while (cpuSeconds() - start < seconds) {
        work();
        ++runs;
    }
    return double(bytes) * double(runs) / (cpuSeconds() - start) / 1e6;
}

} // namespace nim::bench

/// Starts the offscreen application every benchmark needs.
#define NIM_BENCH_APPLICATION(argc, argv)                                                                              \
    qputenv("QT_QPA_PLATFORM", "offscreen");                                                                           \
    QGuiApplication app(argc, argv)
