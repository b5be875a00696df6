#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace nim {

/// The one thread that talks to the accessibility bus (AT-SPI). libatspi keeps process-wide state and is not
/// safe to use from two threads, so every question to another program's accessible objects runs here, one
/// after the other. The other program may hang: callers wait only briefly, or not at all.
class AtspiWorker
{
public:
    AtspiWorker() = default;
    ~AtspiWorker();
    AtspiWorker(const AtspiWorker &) = delete;
    AtspiWorker &operator=(const AtspiWorker &) = delete;

    /// True when a session bus is there to find the accessibility bus through (without one libatspi would
    /// start a bus of its own).
    static bool busAvailable();

    /// A question to the bus; `ready` is false when the accessibility bus could not be reached.
    using Job = std::function<void(bool ready)>;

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
