#include "platform/x11/AtspiBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <atomic>

namespace nim {

namespace {

/// How long finding and opening the accessibility bus may take: the session bus may start its launcher first.
constexpr int kConnectTimeoutMs = 5000;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
/// The path a program names for "no object".
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");

QString busAddress()
{
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return {};
    const QDBusMessage reply =
        session.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, kConnectTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toString();
}

bool answered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

} // namespace

std::unique_ptr<AtspiBus> AtspiBus::connect(int callTimeoutMs)
{
    const QString address = busAddress();
    if (address.isEmpty())
        return nullptr;
    // A connection of our own, named uniquely: it is opened and closed with the thread that uses it.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("nimbrelle-accessibility-%1").arg(++serial);
    QDBusConnection connection = QDBusConnection::connectToBus(address, name);
    if (!connection.isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        return nullptr;
    }
    return std::unique_ptr<AtspiBus>(new AtspiBus(connection, name, callTimeoutMs));
}

AtspiBus::AtspiBus(QDBusConnection connection, QString connectionName, int callTimeoutMs)
    : m_connection(std::move(connection))
    , m_connectionName(std::move(connectionName))
    , m_timeoutMs(callTimeoutMs)
{}

AtspiBus::~AtspiBus()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool AtspiBus::isConnected() const
{
    return m_connection.isConnected();
}

AtspiObject AtspiBus::desktop()
{
    return {QStringLiteral("org.a11y.atspi.Registry"),
            QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
}

QDBusMessage AtspiBus::call(const AtspiObject &object, const QString &interface, const QString &method,
                            const QVariantList &arguments)
{
    if (object.isNull())
        return {};
    return m_connection.call(message(object, interface, method, arguments), QDBus::Block, m_timeoutMs);
}

QDBusMessage AtspiBus::message(const AtspiObject &object, const QString &interface, const QString &method,
                               const QVariantList &arguments) const
{
    QDBusMessage result = QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    result.setArguments(arguments);
    return result;
}

QVariant AtspiBus::property(const AtspiObject &object, const QString &interface, const QString &property)
{
    const QDBusMessage reply =
        call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, property});
    if (!answered(reply))
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QList<AtspiObject> AtspiBus::children(const AtspiObject &object)
{
    const QDBusMessage reply = call(object, kAccessible, QStringLiteral("GetChildren"));
    QList<AtspiObject> result;
    if (!answered(reply) || reply.signature() != QLatin1String("a(so)"))
        return result;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        AtspiObject child;
        list.beginStructure();
        list >> child.service >> child.path;
        list.endStructure();
        if (!child.isNull() && child.path.path() != kNullPath)
            result.append(child);
    }
    list.endArray();
    return result;
}

QList<qint64> AtspiBus::processIds(const QList<AtspiObject> &objects)
{
    const AtspiObject bus{QStringLiteral("org.freedesktop.DBus"),
                          QDBusObjectPath(QStringLiteral("/org/freedesktop/DBus"))};
    QList<QDBusPendingCall> pending;
    for (const AtspiObject &object : objects) {
        pending.append(m_connection.asyncCall(message(bus, QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("GetConnectionUnixProcessID"), {object.service}),
                                              m_timeoutMs));
    }
    QList<qint64> result;
    for (QDBusPendingCall &call : pending) {
        call.waitForFinished();
        const QDBusMessage reply = call.reply();
        result.append(answered(reply) ? qint64(reply.arguments().constFirst().toUInt()) : 0);
    }
    return result;
}

QList<AtspiFacts> AtspiBus::facts(const QList<AtspiObject> &objects, int ask)
{
    struct Questions
    {
        std::optional<QDBusPendingCall> states, role, name, interfaces;
    };
    const auto send = [&](const AtspiObject &object, const QString &interface, const QString &method,
                          const QVariantList &arguments = {}) {
        return std::optional<QDBusPendingCall>(
            m_connection.asyncCall(message(object, interface, method, arguments), m_timeoutMs));
    };
    QList<Questions> questions(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const AtspiObject &object = objects.at(i);
        if (object.isNull())
            continue;
        if (ask & AtspiFacts::States)
            questions[i].states = send(object, kAccessible, QStringLiteral("GetState"));
        if (ask & AtspiFacts::Role)
            questions[i].role = send(object, kAccessible, QStringLiteral("GetRole"));
        if (ask & AtspiFacts::Name)
            questions[i].name = send(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                     {kAccessible, QStringLiteral("Name")});
        if (ask & AtspiFacts::Interfaces)
            questions[i].interfaces = send(object, kAccessible, QStringLiteral("GetInterfaces"));
    }
    const auto replyOf = [](std::optional<QDBusPendingCall> &call) {
        if (!call)
            return QDBusMessage();
        call->waitForFinished();
        return call->reply();
    };
    QList<AtspiFacts> result(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        AtspiFacts &facts = result[i];
        if (const QDBusMessage reply = replyOf(questions[i].states); answered(reply)) {
            // Two words of 32 bits, one bit for each state.
            const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
            for (qsizetype w = 0; w < qMin<qsizetype>(words.size(), 2); ++w)
                facts.states |= quint64(words.at(w)) << (32 * w);
        }
        if (const QDBusMessage reply = replyOf(questions[i].role); answered(reply))
            facts.role = reply.arguments().constFirst().toUInt();
        if (const QDBusMessage reply = replyOf(questions[i].name); answered(reply))
            facts.name = reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
        if (const QDBusMessage reply = replyOf(questions[i].interfaces); answered(reply))
            facts.interfaces = reply.arguments().constFirst().toStringList();
    }
    return result;
}

bool AtspiBus::hasInterface(const AtspiObject &object, const QString &interface)
{
    const QDBusMessage reply = call(object, kAccessible, QStringLiteral("GetInterfaces"));
    return answered(reply) && reply.arguments().constFirst().toStringList().contains(interface);
}

QMap<QString, QString> AtspiBus::attributes(const AtspiObject &object)
{
    const QDBusMessage reply = call(object, kAccessible, QStringLiteral("GetAttributes"));
    QMap<QString, QString> result;
    if (answered(reply) && reply.signature() == QLatin1String("a{ss}"))
        reply.arguments().constFirst().value<QDBusArgument>() >> result;
    return result;
}

QString AtspiBus::documentAttribute(const AtspiObject &object, const QString &key)
{
    const QDBusMessage reply =
        call(object, QStringLiteral("org.a11y.atspi.Document"), QStringLiteral("GetAttributeValue"), {key});
    return answered(reply) ? reply.arguments().constFirst().toString() : QString();
}

int AtspiBus::characterCount(const AtspiObject &object)
{
    const QVariant count = property(object, kText, QStringLiteral("CharacterCount"));
    return count.isValid() ? count.toInt() : -1;
}

int AtspiBus::caretOffset(const AtspiObject &object)
{
    const QVariant offset = property(object, kText, QStringLiteral("CaretOffset"));
    return offset.isValid() ? offset.toInt() : -1;
}

QString AtspiBus::text(const AtspiObject &object, int start, int end)
{
    const QDBusMessage reply = call(object, kText, QStringLiteral("GetText"), {start, end});
    return answered(reply) ? reply.arguments().constFirst().toString() : QString();
}

std::optional<QRect> AtspiBus::characterExtents(const AtspiObject &object, int offset)
{
    constexpr uint kScreenCoordinates = 0;
    const QDBusMessage reply = call(object, kText, QStringLiteral("GetCharacterExtents"), {offset, kScreenCoordinates});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 4)
        return std::nullopt;
    const QVariantList &box = reply.arguments();
    const QRect rect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
    if (rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0)
        return std::nullopt;
    return rect;
}

} // namespace nim
