// A plain xcb client for the X11 tests, standing for another program:
//   nim_x11_helper grab KEYSYM STATE   grab the key (hex keysym, hex modifier state) on the root window;
//                                      prints "grabbed" or "failed CODE", then "pressed" for each press
//   nim_x11_helper window TITLE [compound]  a window with only WM_NAME (Latin-1 STRING, or COMPOUND_TEXT)
//                                      and WM_CLASS, no _NET_WM_PID, and two child windows
//   nim_x11_helper dock HEIGHT         a dock (panel) along the bottom edge that reserves HEIGHT pixels
// Prints "window 0xID" for the window modes; runs until killed.
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

std::string utf8ToLatin1(const std::string &in)
{
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            out += char(c);
        } else if ((c & 0xe0) == 0xc0 && i + 1 < in.size()) {
            out += char(((c & 0x1f) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3f));
            ++i;
        } else {
            out += '?';
        }
    }
    return out;
}

void setProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string &value)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8, uint32_t(value.size()), value.data());
}

int grab(xcb_connection_t *c, xcb_screen_t *screen, const char *keysymText, const char *stateText)
{
    const auto keysym = xcb_keysym_t(std::strtoul(keysymText, nullptr, 16));
    const auto state = uint16_t(std::strtoul(stateText, nullptr, 16));
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t *keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    if (!keycodes || !keycodes[0]) {
        std::printf("failed nokey\n");
        std::fflush(stdout);
        return 1;
    }
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_grab_key_checked(c, 1, screen->root, state, keycodes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    if (error) {
        std::printf("failed %d\n", error->error_code);
        std::fflush(stdout);
        std::free(error);
        return 1;
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            std::printf("pressed\n");
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}

int window(xcb_connection_t *c, xcb_screen_t *screen, const std::string &title, bool compound)
{
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 50, 50, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    if (compound)
        setProperty(c, w, XCB_ATOM_WM_NAME, atom(c, "COMPOUND_TEXT"), "\x1b%G" + title + "\x1b%@");
    else
        setProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, utf8ToLatin1(title));
    const char wmClass[] = "nimhelper\0NimHelper";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    for (int i = 0; i < 2; ++i) {
        const xcb_window_t child = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, child, w, 10 + 60 * i, 10, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_map_window(c, child);
    }
    xcb_map_window(c, w);
    xcb_flush(c);
    std::printf("window 0x%x\n", w);
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c))
        std::free(event);
    return 0;
}

int dock(xcb_connection_t *c, xcb_screen_t *screen, int height)
{
    const xcb_window_t w = xcb_generate_id(c);
    const int y = screen->height_in_pixels - height;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, int16_t(y), screen->width_in_pixels,
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dockType = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dockType);
    // left, right, top, bottom, then start/end pairs; the bottom strip spans the whole width.
    const uint32_t strut[12] = {0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0, uint32_t(screen->width_in_pixels - 1)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_map_window(c, w);
    xcb_flush(c);
    std::printf("window 0x%x\n", w);
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c))
        std::free(event);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "grab" && argc == 4)
        return grab(c, screen, argv[2], argv[3]);
    if (mode == "window" && argc >= 3)
        return window(c, screen, argv[2], argc > 3 && std::strcmp(argv[3], "compound") == 0);
    if (mode == "dock" && argc == 3)
        return dock(c, screen, std::atoi(argv[2]));
    std::fprintf(stderr, "usage: nim_x11_helper grab KEYSYM STATE | window TITLE [compound] | dock HEIGHT\n");
    return 2;
}
