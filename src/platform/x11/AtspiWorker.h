#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace nim {

class AtspiBus;

/// The one thread that talks to the accessibility bus (AT-SPI), over a D-Bus connection of its own that only
/// this thread uses. Every question to another program's accessible objects runs here, one after the other.
/// The other program may hang: each call to it ends after a short timeout, and callers wait only briefly, or
/// not at all.
class AtspiWorker
{
public:
    AtspiWorker() = default;
    ~AtspiWorker();
    AtspiWorker(const AtspiWorker &) = delete;
    AtspiWorker &operator=(const AtspiWorker &) = delete;

    /// True when a session bus is there to find the accessibility bus through, or the accessibility bus is
    /// named directly.
    static bool busAvailable();

    /// A question to the bus; `bus` is null when the accessibility bus could not be reached.
    using Job = std::function<void(AtspiBus *bus)>;

    /// How long one call to another program may take.
    static constexpr int kCallTimeoutMs = 250;

    /// Runs `job` on the accessibility thread and waits up to `timeoutMs` for it to end. False when it did not
    /// end in time, or at once while an earlier job is still running: the job must own what it touches.
    bool call(Job job, int timeoutMs);
    /// Queues `job` on the accessibility thread and returns at once.
    void post(Job job);
    /// Ends the thread after the job that runs now; queued jobs are dropped. Called before the objects that
    /// jobs report to go away.
    void stop();

private:
    void start();
    void run();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    bool m_busy = false;
    unsigned long long m_finished = 0; ///< how many jobs have ended
    unsigned long long m_queued = 0;   ///< how many jobs were queued
};

} // namespace nim
