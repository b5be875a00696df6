#pragma once

#include <QRect>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace nim {

/// Reads the text caret of another program through the accessibility bus (AT-SPI). The calls go to the
/// other program, which may hang: they run in a thread of their own and the caller waits only briefly.
class AtspiCaret
{
public:
    AtspiCaret() = default;
    ~AtspiCaret();
    AtspiCaret(const AtspiCaret &) = delete;
    AtspiCaret &operator=(const AtspiCaret &) = delete;

    /// The caret rectangle in screen coordinates of the focused text in the process `pid` (0: any
    /// process); nothing when no program answers within `timeoutMs`, or at once while an earlier question
    /// is still unanswered.
    std::optional<QRect> caret(qint64 pid, int timeoutMs);

private:
    void run();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_stop = false;
    quint64 m_requested = 0; ///< serial of the last request
    quint64 m_answered = 0;  ///< serial of the last answer
    qint64 m_pid = 0;
    std::optional<QRect> m_answer;
};

} // namespace nim
