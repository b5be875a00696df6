#pragma once

#include "platform/BrowserAddress.h"

#include <QHash>
#include <QList>

namespace nim {

/// In-memory browser addresses for tests: each window shows the address it was given, answered on the next
/// turn of the event loop, or never while the fake plays a browser that hangs.
class FakeBrowserAddress : public BrowserAddress
{
    Q_OBJECT

public:
    explicit FakeBrowserAddress(bool available = true, QObject *parent = nullptr);

    bool isAvailable() const override { return m_available; }
    void lookUp(const AddressRequest &request) override;

    /// What the window shows from now on; kept only when it is an address this program accepts.
    void setAddress(WindowHandle window, const QString &address) { m_addresses[window] = address; }
    /// Holds every answer back until `answerAll()`.
    void setHanging(bool hanging) { m_hanging = hanging; }
    /// Answers the questions held back.
    void answerAll();
    /// Tells that another window came to the front.
    void simulateForeground(WindowHandle window) { emit foregroundChanged(window); }
    /// Every question asked so far, oldest first.
    const QList<AddressRequest> &requests() const { return m_requests; }

private:
    void answer(const AddressRequest &request);

    bool m_available;
    bool m_hanging = false;
    QHash<WindowHandle, QString> m_addresses;
    QList<AddressRequest> m_requests;
    QList<AddressRequest> m_held;
};

} // namespace nim
