// A clipboard owner for the tests: takes CLIPBOARD and offers exactly the targets named on the command line.
// Usage: nim_clipowner [--silent | --silent-data | --slow-data MS | --slow-targets MS] TARGET=FILE...
//   --silent       never answer any request (an owner that hangs)
//   --silent-data  answer TARGETS, never the data
//   --slow-data    print "asked" when the data is requested, and answer MS milliseconds later (and stay half a
//                  second after losing the clipboard)
//   --slow-targets the same for the target list
// Prints "ready" once it owns the clipboard; exits when another client takes the clipboard over.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_atom_t intern(xcb_connection_t *connection, const std::string &name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

bool readFile(const std::string &path, std::string *data)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    data->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

/// A server timestamp, taken from a property change on our own window.
xcb_timestamp_t serverTime(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t stamp = intern(connection, "NIM_CLIPOWNER_TIME");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool isStamp = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                             reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == stamp;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        std::free(event);
        if (isStamp)
            return time;
    }
    return XCB_CURRENT_TIME;
}

} // namespace

int main(int argc, char **argv)
{
    bool silent = false;
    bool silentData = false;
    int slowDataMs = 0;
    int slowTargetsMs = 0;
    std::vector<std::pair<std::string, std::string>> offers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--silent") {
            silent = true;
            continue;
        }
        if (arg == "--silent-data") {
            silentData = true;
            continue;
        }
        if (arg == "--slow-data" && i + 1 < argc) {
            slowDataMs = std::atoi(argv[++i]);
            continue;
        }
        if (arg == "--slow-targets" && i + 1 < argc) {
            slowTargetsMs = std::atoi(argv[++i]);
            continue;
        }
        const size_t equals = arg.rfind('=');
        std::string data;
        if (equals == std::string::npos || !readFile(arg.substr(equals + 1), &data)) {
            std::fprintf(stderr, "nim_clipowner: expected TARGET=FILE, got %s\n", arg.c_str());
            return 2;
        }
        offers.emplace_back(arg.substr(0, equals), data);
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "nim_clipowner: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);

    const xcb_atom_t clipboard = intern(connection, "CLIPBOARD");
    const xcb_atom_t targets = intern(connection, "TARGETS");
    const xcb_atom_t timestamp = intern(connection, "TIMESTAMP");
    std::map<xcb_atom_t, const std::string *> data;
    std::vector<xcb_atom_t> offered = {targets, timestamp};
    for (const auto &[name, bytes] : offers) {
        const xcb_atom_t atom = intern(connection, name);
        data[atom] = &bytes;
        offered.push_back(atom);
    }

    const xcb_timestamp_t owned = serverTime(connection, window);
    xcb_set_selection_owner(connection, window, clipboard, owned);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const bool isOwner = owner && owner->owner == window;
    std::free(owner);
    if (!isOwner) {
        std::fprintf(stderr, "nim_clipowner: could not take the clipboard\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            break;
        }
        if (type != XCB_SELECTION_REQUEST || silent) {
            std::free(event);
            continue;
        }
        const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
        const xcb_atom_t property = request->property == XCB_NONE ? request->target : request->property;
        xcb_selection_notify_event_t notify = {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = XCB_NONE;
        if (request->target == targets) {
            if (slowTargetsMs > 0) {
                std::printf("asked\n");
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::milliseconds(slowTargetsMs));
            }
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(offered.size()), offered.data());
            notify.property = property;
        } else if (!silentData && request->target == timestamp) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_INTEGER, 32,
                                1, &owned);
            notify.property = property;
        } else if (!silentData && data.count(request->target)) {
            if (slowDataMs > 0) {
                // A busy program: it answers late, whatever happened to the clipboard meanwhile.
                std::printf("asked\n");
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::milliseconds(slowDataMs));
            }
            const std::string &bytes = *data[request->target];
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, request->target, 8,
                                uint32_t(bytes.size()), bytes.data());
            notify.property = property;
        }
        if (!silentData || request->target == targets) {
            // The server copies a whole 32-byte event.
            char buffer[32] = {};
            std::memcpy(buffer, &notify, sizeof notify);
            xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, buffer);
        }
        xcb_flush(connection);
        std::free(event);
    }
    if (slowDataMs > 0 || slowTargetsMs > 0) {
        // A busy program keeps running after it lost the clipboard. One that closes its connection right after its
        // late answer may have that answer dropped by the server, which no reader could help.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    xcb_disconnect(connection);
    return 0;
}
