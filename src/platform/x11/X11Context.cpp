#include "platform/x11/X11Context.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace nim {

std::unique_ptr<X11Context> X11Context::fromQt()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::unique_ptr<X11Context>(new X11Context(connection, screen));
}

X11Context::X11Context(xcb_connection_t *connection, xcb_screen_t *screen)
    : m_connection(connection)
    , m_screen(screen)
    , m_root(screen->root)
{}

xcb_atom_t X11Context::atom(const char *name)
{
    const QByteArray key(name);
    auto it = m_atoms.constFind(key);
    if (it != m_atoms.constEnd())
        return *it;
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    m_atoms.insert(key, atom);
    return atom;
}

} // namespace nim
