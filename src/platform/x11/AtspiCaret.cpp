#include "platform/x11/AtspiCaret.h"
#include "platform/x11/AtspiBus.h"
#include "platform/x11/AtspiWorker.h"

#include <QElapsedTimer>

#include <memory>

namespace nim {

namespace {

constexpr int kWalkBudgetMs = 1000;
constexpr int kMaxNodes = 4000;
/// How many objects are asked about at once: enough to save the waits, few enough to stop near the walk's limits.
constexpr qsizetype kBatch = 32;

/// Depth first through showing objects for the one with the keyboard focus; `facts` hold the node's own states.
std::optional<AtspiObject> findFocused(AtspiBus &bus, const AtspiObject &node, const AtspiFacts &facts, int &budget,
                                       const QElapsedTimer &clock)
{
    if (--budget < 0 || clock.elapsed() > kWalkBudgetMs)
        return std::nullopt;
    if (facts.has(AtspiState::Focused))
        return node;
    const QList<AtspiObject> children = bus.children(node);
    for (qsizetype start = 0; start < children.size() && budget >= 0; start += kBatch) {
        const QList<AtspiObject> batch = children.mid(start, kBatch);
        const QList<AtspiFacts> told = bus.facts(batch, AtspiFacts::States);
        for (qsizetype i = 0; i < batch.size() && budget >= 0; ++i) {
            if (!told.at(i).has(AtspiState::Showing))
                continue;
            if (auto found = findFocused(bus, batch.at(i), told.at(i), budget, clock))
                return found;
        }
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
    const QList<AtspiObject> apps = bus.children(AtspiBus::desktop());
    const QList<qint64> pids = pid > 0 ? bus.processIds(apps) : QList<qint64>(apps.size());
    for (qsizetype a = 0; a < apps.size(); ++a) {
        if (pid > 0 && pids.at(a) != pid)
            continue;
        pidSeen = true;
        const QList<AtspiObject> frames = bus.children(apps.at(a));
        const QList<AtspiFacts> told = bus.facts(frames, AtspiFacts::States);
        for (qsizetype f = 0; f < frames.size(); ++f) {
            if (!told.at(f).has(AtspiState::Active))
                continue;
            if (const auto focused = findFocused(bus, frames.at(f), told.at(f), budget, clock))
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
