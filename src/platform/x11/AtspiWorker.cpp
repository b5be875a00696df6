// libatspi pulls in GLib, whose headers use the word "signals": include it before any Qt header.
#include <atspi/atspi.h>

#include "platform/x11/AtspiWorker.h"

#include <QtGlobal>

#include <chrono>

#include <dlfcn.h>

namespace nim {

namespace {
constexpr int kCallTimeoutMs = 250; ///< how long one call to another program may take
/// The main context of the accessibility thread, while it runs.
thread_local GMainContext *t_context = nullptr;
} // namespace

} // namespace nim

// libatspi opens a direct connection to each program that offers one (Chromium does) and hands it to GLib's
// default main context, whatever context it was given. Qt's UI thread runs that context: it would read the
// connection and run libatspi's handlers beside the accessibility thread, and the two crash each other. libatspi
// calls this function through its own exported symbol, so the program's definition is the one it reaches: on the
// accessibility thread, the connection goes to that thread's context from the start.
extern "C" void atspi_dbus_connection_setup_with_g_main(DBusConnection *connection, GMainContext *context)
{
    using Setup = void (*)(DBusConnection *, GMainContext *);
    static const auto library = reinterpret_cast<Setup>(dlsym(RTLD_NEXT, "atspi_dbus_connection_setup_with_g_main"));
    if (nim::t_context && (!context || context == g_main_context_default()))
        context = nim::t_context;
    if (library)
        library(connection, context);
}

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
    // The accessibility connection lives in this thread's own main context, so that the UI thread's event
    // loop never touches libatspi's state.
    GMainContext *context = g_main_context_new();
    g_main_context_push_thread_default(context);
    const bool ready = atspi_init() <= 1; // 1: it was set up before
    if (ready) {
        atspi_set_main_context(context);
        atspi_set_timeout(kCallTimeoutMs, kCallTimeoutMs * 2);
        t_context = context;
    }
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        while (g_main_context_iteration(context, FALSE)) {
        }
        job(ready);
        lock.lock();
        m_busy = false;
        ++m_finished;
        m_done.notify_all();
    }
    lock.unlock();
    t_context = nullptr;
    if (ready)
        atspi_exit();
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
}

} // namespace nim
