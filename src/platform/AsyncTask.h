#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace nim {

/// The threads that run the program's background work. A pool of its own rather than Qt's global one, whose
/// few threads a long task (a mail being sent, the text index being built) would otherwise hold.
QThreadPool &backgroundPool();

namespace detail {
/// Logs work that threw although it must not; nothing is delivered for it.
void logFailedWork(const char *what);
} // namespace detail

/// Runs `work()` on the background pool and hands its result to `deliver` on the thread of `context` once it
/// has ended: `deliver` is a member function of the context's class or any callable, and receives the result
/// (nothing for work without one). Nothing is delivered when `context` is gone by then. `context` must live on
/// the calling thread. `work` reports failures in its result and must not throw. The future lets the owner
/// wait for the work, as it must before it goes when the work uses the owner's members.
template <typename Context, typename Work, typename Deliver>
QFuture<std::invoke_result_t<std::decay_t<Work> &>> runInBackground(Context *context, Work &&work, Deliver &&deliver)
{
    using Result = std::invoke_result_t<std::decay_t<Work> &>;
    static_assert(std::is_void_v<Result> || std::is_copy_constructible_v<Result>,
                  "the result is copied to the context's thread");
    Q_ASSERT(context->thread() == QThread::currentThread());

    auto promise = std::make_shared<QPromise<Result>>();
    auto threw = std::make_shared<std::atomic_bool>(false);
    QFuture<Result> future = promise->future();

    // The watcher belongs to the context: when the context goes, so does the delivery.
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, context, threw, deliver = std::forward<Deliver>(deliver)]() mutable {
                         watcher->deleteLater();
                         if (*threw)
                             return;
                         const auto call = [&](auto &&...result) {
                             if constexpr (std::is_member_function_pointer_v<std::decay_t<Deliver>>)
                                 (context->*deliver)(std::forward<decltype(result)>(result)...);
                             else
                                 deliver(std::forward<decltype(result)>(result)...);
                         };
                         if constexpr (std::is_void_v<Result>)
                             call();
                         else
                             call(watcher->future().result());
                     });
    watcher->setFuture(future);

    promise->start();
    backgroundPool().start([promise, threw, work = std::forward<Work>(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                promise->addResult(work());
        } catch (const std::exception &error) {
            *threw = true;
            detail::logFailedWork(error.what());
        } catch (...) {
            *threw = true;
            detail::logFailedWork("an exception of unknown type");
        }
        promise->finish();
    });
    return future;
}

} // namespace nim
