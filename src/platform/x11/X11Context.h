#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QHash>

#include <memory>

namespace nim {

/// Qt's own xcb connection and the things every X11 adapter on the UI thread needs from it: the root
/// window, interned atoms and the time of the last user action that started one of our actions.
class X11Context
{
public:
    /// Null when Qt does not run on xcb.
    static std::unique_ptr<X11Context> fromQt();

    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_screen_t *screen() const { return m_screen; }
    /// The atom for `name`, interned once and cached.
    xcb_atom_t atom(const char *name);
    /// Server time of the last hotkey press (0 = unknown); used as the timestamp of activation requests.
    xcb_timestamp_t lastUserTime() const { return m_lastUserTime; }
    void setLastUserTime(xcb_timestamp_t time) { m_lastUserTime = time; }

private:
    X11Context(xcb_connection_t *connection, xcb_screen_t *screen);

    xcb_connection_t *m_connection;
    xcb_screen_t *m_screen;
    xcb_window_t m_root;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    xcb_timestamp_t m_lastUserTime = 0;
};

} // namespace nim
