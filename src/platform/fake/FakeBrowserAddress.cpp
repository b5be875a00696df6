#include "platform/fake/FakeBrowserAddress.h"

#include <QTimer>

namespace nim {

FakeBrowserAddress::FakeBrowserAddress(bool available, QObject *parent)
    : BrowserAddress(parent)
    , m_available(available)
{
    qRegisterMetaType<AddressRequest>();
}

void FakeBrowserAddress::lookUp(const AddressRequest &request)
{
    m_requests.append(request);
    if (m_hanging) {
        m_held.append(request);
        return;
    }
    QTimer::singleShot(0, this, [this, request] { answer(request); });
}

void FakeBrowserAddress::answerAll()
{
    const QList<AddressRequest> held = std::exchange(m_held, {});
    for (const AddressRequest &request : held)
        answer(request);
}

void FakeBrowserAddress::answer(const AddressRequest &request)
{
    QString address = m_available ? m_addresses.value(request.window) : QString();
    if (request.query == AddressQuery::AddressText)
        address = withoutTrailingDots(addressInText(address));
    emit addressRead(request, isKeptAddress(address) ? address : QString());
}

} // namespace nim
