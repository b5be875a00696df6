#include "platform/x11/XcbUtil.h"

#include <cstring>

namespace nim {

QList<quint32> XcbProperty::values32() const
{
    QList<quint32> values;
    const qsizetype count = data.size() / 4;
    if (format != 32 || count == 0)
        return values;
    values.resize(count);
    std::memcpy(values.data(), data.constData(), size_t(count) * 4);
    return values;
}

XcbProperty readProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, quint32 maxBytes)
{
    XcbProperty result;
    if (!window || property == XCB_ATOM_NONE)
        return result;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, (maxBytes + 3) / 4);
    xcb_generic_error_t *error = nullptr; // a window that is gone is not worth an error on the console
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    if (!reply || reply->type == XCB_NONE)
        return result;
    result.type = reply->type;
    result.format = reply->format;
    const int length = xcb_get_property_value_length(reply.get());
    result.data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
    return result;
}

void xcbSync(xcb_connection_t *connection)
{
    XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace nim
