#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QDBusMessage;

namespace nim {

/// One accessible object on the accessibility bus: the bus name of the program that shows it, and its path there.
struct AtspiObject
{
    QString service;
    QDBusObjectPath path;

    bool isNull() const { return service.isEmpty() || path.path().isEmpty(); }
};

/// The accessible states this program looks at, numbered as AT-SPI numbers them.
enum class AtspiState
{
    Active = 1,
    Focused = 12,
    Showing = 25,
};

/// AT-SPI's role of the document a web browser shows.
inline constexpr quint32 kAtspiRoleDocumentWeb = 95;

/// Our own connection to the accessibility bus (AT-SPI), spoken directly over D-Bus: no accessibility library
/// and no GLib main loop take part, so nothing of it ever runs on another thread than the caller's. Every call
/// blocks until the other program answers or the call's timeout ends, so it belongs on the accessibility
/// thread, never on the UI thread. A failed or unanswered call gives the empty value of its type.
class AtspiBus
{
public:
    /// Connects to the accessibility bus named by AT_SPI_BUS_ADDRESS, else by the session bus's org.a11y.Bus;
    /// nothing when neither answers. Each later call waits up to `callTimeoutMs` for the other program.
    static std::unique_ptr<AtspiBus> connect(int callTimeoutMs);
    ~AtspiBus();
    AtspiBus(const AtspiBus &) = delete;
    AtspiBus &operator=(const AtspiBus &) = delete;

    /// False once the bus has closed the connection.
    bool isConnected() const;

    /// The desktop: its children are the programs on the bus.
    static AtspiObject desktop();
    QList<AtspiObject> children(const AtspiObject &object);
    QString name(const AtspiObject &object);
    quint32 role(const AtspiObject &object);
    bool hasState(const AtspiObject &object, AtspiState state);
    /// The process number of the program that offers `object` (0: unknown).
    qint64 processId(const AtspiObject &object);
    /// True when the object offers the interface (such as "org.a11y.atspi.Text").
    bool hasInterface(const AtspiObject &object, const QString &interface);
    /// The object's attributes (a web document's "DocURL" or "URI").
    QMap<QString, QString> attributes(const AtspiObject &object);
    /// One attribute of a document (org.a11y.atspi.Document).
    QString documentAttribute(const AtspiObject &object, const QString &key);

    /// The text interface (org.a11y.atspi.Text): -1 when the object does not answer.
    int characterCount(const AtspiObject &object);
    int caretOffset(const AtspiObject &object);
    QString text(const AtspiObject &object, int start, int end);
    /// The screen rectangle of the character at `offset`; nothing when the object gives none or an empty one.
    std::optional<QRect> characterExtents(const AtspiObject &object, int offset);

private:
    AtspiBus(QDBusConnection connection, QString connectionName, int callTimeoutMs);

    QDBusMessage call(const AtspiObject &object, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant property(const AtspiObject &object, const QString &interface, const QString &property);

    QDBusConnection m_connection;
    QString m_connectionName;
    int m_timeoutMs;
};

} // namespace nim
