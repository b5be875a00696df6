#include "platform/x11/AtspiCaret.h"
#include "platform/x11/AtspiBus.h"
#include "platform/x11/AtspiWorker.h"

#include <QElapsedTimer>

#include <memory>

namespace nim {

namespace {

constexpr int kWalkBudgetMs = 1000;
constexpr int kMaxNodes = 4000;

/// Depth first through showing objects for the one with the keyboard focus.
std::optional<AtspiObject> findFocused(AtspiBus &bus, const AtspiObject &node, int &budget, const QElapsedTimer &clock)
{
    if (--budget < 0 || clock.elapsed() > kWalkBudgetMs)
        return std::nullopt;
    if (bus.hasState(node, AtspiState::Focused))
        return node;
    for (const AtspiObject &child : bus.children(node)) {
        if (budget < 0)
            break;
        if (!bus.hasState(child, AtspiState::Showing))
            continue;
        if (auto found = findFocused(bus, child, budget, clock))
            return found;
    }
    return std::nullopt;
}

std::optional<QRect> caretOf(AtspiBus &bus, const AtspiObject &accessible)
{
    if (!bus.hasInterface(accessible, QStringLiteral("org.a11y.atspi.Text")))
        return std::nullopt;
    const int offset = bus.caretOffset(accessible);
    if (offset < 0)
        return std::nullopt;
    if (auto rect = bus.characterExtents(accessible, offset))
        return rect;
    // Some toolkits report nothing for the place after the last character: use the right edge of the
    // character before it.
    if (offset > 0) {
        if (auto before = bus.characterExtents(accessible, offset - 1))
            return QRect(before->x() + before->width(), before->y(), 1, before->height());
    }
    return std::nullopt;
}

std::optional<QRect> findCaret(AtspiBus &bus, qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    int budget = kMaxNodes;
    bool pidSeen = false;
    for (const AtspiObject &app : bus.children(AtspiBus::desktop())) {
        if (pid > 0 && bus.processId(app) != pid)
            continue;
        pidSeen = true;
        for (const AtspiObject &frame : bus.children(app)) {
            if (!bus.hasState(frame, AtspiState::Active))
                continue;
            if (const auto focused = findFocused(bus, frame, budget, clock))
                return caretOf(bus, *focused);
        }
        if (clock.elapsed() > kWalkBudgetMs)
            break;
    }
    // A sandboxed program reports the process number of its own namespace: look at every program.
    if (pid > 0 && !pidSeen && clock.elapsed() <= kWalkBudgetMs)
        return findCaret(bus, 0);
    return std::nullopt;
}

} // namespace

std::optional<QRect> AtspiCaret::caret(qint64 pid, int timeoutMs)
{
    // The answer is shared with the job: a job that ends after the wait still has somewhere to write.
    auto answer = std::make_shared<std::optional<QRect>>();
    const bool answered = m_worker.call(
        [answer, pid](AtspiBus *bus) {
            if (bus)
                *answer = findCaret(*bus, pid);
        },
        timeoutMs);
    return answered ? *answer : std::nullopt;
}

} // namespace nim
