#include "platform/x11/AtspiWorker.h"
#include "platform/x11/AtspiBus.h"

#include <QtGlobal>

#include <chrono>

namespace nim {

AtspiWorker::~AtspiWorker()
{
    stop();
}

bool AtspiWorker::busAvailable()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
}

void AtspiWorker::start()
{
    if (!m_thread.joinable() && !m_stop)
        m_thread = std::thread(&AtspiWorker::run, this);
}

bool AtspiWorker::call(Job job, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    if (m_stop)
        return false;
    start();
    // Still stuck with a program that does not answer: do not queue behind it.
    if (m_busy || !m_jobs.empty())
        return false;
    m_jobs.push_back(std::move(job));
    const unsigned long long ticket = ++m_queued;
    m_wake.notify_all();
    return m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_finished >= ticket; });
}

void AtspiWorker::post(Job job)
{
    std::lock_guard lock(m_mutex);
    if (m_stop)
        return;
    start();
    m_jobs.push_back(std::move(job));
    ++m_queued;
    m_wake.notify_all();
}

void AtspiWorker::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_finished += m_jobs.size();
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void AtspiWorker::run()
{
    // The connection is opened, used and closed on this thread alone: the UI thread never reads it, and a
    // program that hangs costs this thread one call's timeout at a time.
    std::unique_ptr<AtspiBus> bus;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        // Found on first use, and again while it cannot be reached (its launcher may start late or restart).
        if (!bus || !bus->isConnected())
            bus = AtspiBus::connect(kCallTimeoutMs);
        job(bus.get());
        lock.lock();
        m_busy = false;
        ++m_finished;
        m_done.notify_all();
    }
    lock.unlock();
    bus.reset();
}

} // namespace nim
