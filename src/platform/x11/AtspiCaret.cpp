// libatspi pulls in GLib, whose headers use the word "signals": include it before any Qt header.
#include <atspi/atspi.h>

#include "platform/x11/AtspiCaret.h"
#include "platform/x11/AtspiWorker.h"

#include <QElapsedTimer>

#include <memory>

namespace nim {

namespace {

constexpr int kWalkBudgetMs = 1000;
constexpr int kMaxNodes = 4000;

template <typename T>
struct GUnref
{
    void operator()(T *object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GRef = std::unique_ptr<T, GUnref<T>>;

bool hasState(AtspiAccessible *accessible, AtspiStateType state)
{
    GRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), state);
}

/// Depth first through showing objects for the one with the keyboard focus.
AtspiAccessible *findFocused(AtspiAccessible *node, int &budget, const QElapsedTimer &clock)
{
    if (--budget < 0 || clock.elapsed() > kWalkBudgetMs)
        return nullptr;
    if (hasState(node, ATSPI_STATE_FOCUSED))
        return static_cast<AtspiAccessible *>(g_object_ref(node));
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count && budget >= 0; ++i) {
        GRef<AtspiAccessible> child(atspi_accessible_get_child_at_index(node, i, nullptr));
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING))
            continue;
        if (AtspiAccessible *found = findFocused(child.get(), budget, clock))
            return found;
    }
    return nullptr;
}

std::optional<QRect> extents(AtspiText *text, gint offset)
{
    AtspiRect *rect = atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, nullptr);
    if (!rect)
        return std::nullopt;
    const QRect result(rect->x, rect->y, rect->width, rect->height);
    g_free(rect);
    if (result.x() == 0 && result.y() == 0 && result.width() == 0 && result.height() == 0)
        return std::nullopt;
    return result;
}

std::optional<QRect> caretOf(AtspiAccessible *accessible)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(accessible));
    if (!text)
        return std::nullopt;
    const gint offset = atspi_text_get_caret_offset(text.get(), nullptr);
    if (offset < 0)
        return std::nullopt;
    if (auto rect = extents(text.get(), offset))
        return rect;
    // Some toolkits report nothing for the place after the last character: use the right edge of the
    // character before it.
    if (offset > 0) {
        if (auto before = extents(text.get(), offset - 1))
            return QRect(before->x() + before->width(), before->y(), 1, before->height());
    }
    return std::nullopt;
}

std::optional<QRect> findCaret(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    GRef<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return std::nullopt;
    int budget = kMaxNodes;
    bool pidSeen = false;
    const gint apps = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint a = 0; a < apps; ++a) {
        GRef<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), a, nullptr));
        if (!app || (pid > 0 && qint64(atspi_accessible_get_process_id(app.get(), nullptr)) != pid))
            continue;
        pidSeen = true;
        const gint frames = atspi_accessible_get_child_count(app.get(), nullptr);
        for (gint f = 0; f < frames; ++f) {
            GRef<AtspiAccessible> frame(atspi_accessible_get_child_at_index(app.get(), f, nullptr));
            if (!frame || !hasState(frame.get(), ATSPI_STATE_ACTIVE))
                continue;
            GRef<AtspiAccessible> focused(findFocused(frame.get(), budget, clock));
            if (focused)
                return caretOf(focused.get());
        }
        if (clock.elapsed() > kWalkBudgetMs)
            break;
    }
    // A sandboxed program reports the process number of its own namespace: look at every program.
    if (pid > 0 && !pidSeen && clock.elapsed() <= kWalkBudgetMs)
        return findCaret(0);
    return std::nullopt;
}

} // namespace

std::optional<QRect> AtspiCaret::caret(qint64 pid, int timeoutMs)
{
    // The answer is shared with the job: a job that ends after the wait still has somewhere to write.
    auto answer = std::make_shared<std::optional<QRect>>();
    const bool answered = m_worker.call(
        [answer, pid](bool ready) {
            if (ready)
                *answer = findCaret(pid);
        },
        timeoutMs);
    return answered ? *answer : std::nullopt;
}

} // namespace nim
