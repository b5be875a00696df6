#pragma once

#include <QRect>

#include <optional>

namespace nim {

class AtspiWorker;

/// Reads the text caret of another program through the accessibility bus (AT-SPI). The calls go to the
/// other program, which may hang: they run on the accessibility thread and the caller waits only briefly.
class AtspiCaret
{
public:
    explicit AtspiCaret(AtspiWorker &worker)
        : m_worker(worker)
    {}
    AtspiCaret(const AtspiCaret &) = delete;
    AtspiCaret &operator=(const AtspiCaret &) = delete;

    /// The caret rectangle in screen coordinates of the focused text in the process `pid` (0: any
    /// process); nothing when no program answers within `timeoutMs`, or at once while an earlier question
    /// is still unanswered.
    std::optional<QRect> caret(qint64 pid, int timeoutMs);

private:
    AtspiWorker &m_worker;
};

} // namespace nim
