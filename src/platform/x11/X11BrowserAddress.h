#pragma once

#include "platform/BrowserAddress.h"

#include <xcb/xcb.h>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace nim {

class AtspiWorker;
class X11Context;

/// Reads the address a browser window shows from its accessible objects (AT-SPI), on the accessibility
/// thread with a bounded walk, and tells when another window comes to the front (PropertyNotify of the root's
/// _NET_ACTIVE_WINDOW on a connection of its own, so that nothing runs while the desktop is idle).
class X11BrowserAddress : public BrowserAddress
{
    Q_OBJECT

public:
    X11BrowserAddress(X11Context &context, AtspiWorker &accessibility, QObject *parent = nullptr);
    ~X11BrowserAddress() override;

    bool isAvailable() const override;
    void lookUp(const AddressRequest &request) override;

    /// Most accessible objects one question visits.
    static constexpr int kMaxNodes = 5000;
    /// Longest time one question may take on the accessibility thread.
    static constexpr int kWalkBudgetMs = 1000;

private:
    struct Mailbox;
    void start(const AddressRequest &request);
    void answered(const AddressRequest &request, const QString &address);
    void watchForeground();
    void readForegroundEvents();
    WindowHandle activeWindow();

    X11Context &m_context;
    AtspiWorker &m_accessibility;
    std::shared_ptr<Mailbox> m_mailbox;
    bool m_inFlight = false;
    std::optional<AddressRequest> m_waiting;

    xcb_connection_t *m_watch = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    xcb_atom_t m_activeAtom = XCB_NONE;
    xcb_window_t m_watchRoot = XCB_NONE;
    WindowHandle m_foreground = 0;
};

} // namespace nim
