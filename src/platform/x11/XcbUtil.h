#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>

#include <cstdlib>
#include <memory>

namespace nim {

struct XcbFree
{
    void operator()(void *p) const { std::free(p); }
};

/// An xcb reply (or error) owned until the end of its scope.
template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

/// A window property read in one request: its type, format and raw bytes; `type` is XCB_NONE when the
/// window has no such property or does not exist.
struct XcbProperty
{
    xcb_atom_t type = XCB_NONE;
    quint8 format = 0;
    QByteArray data;

    bool isValid() const { return type != XCB_NONE; }
    /// The values of a 32-bit property (CARDINAL, WINDOW, ATOM).
    QList<quint32> values32() const;
};

/// Reads up to `maxBytes` of a property of any type.
XcbProperty readProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                         quint32 maxBytes = 1 << 20);

/// Sends a round trip so that everything sent before has been processed by the server.
void xcbSync(xcb_connection_t *connection);

} // namespace nim
