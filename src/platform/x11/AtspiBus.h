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

/// What one object told about itself, as far as it was asked (see AtspiBus::facts).
struct AtspiFacts
{
    enum Ask
    {
        States = 1,
        Role = 2,
        Name = 4,
        Interfaces = 8,
    };
    quint64 states = 0; ///< one bit for each AtspiState that holds
    quint32 role = 0;
    QString name;
    QStringList interfaces;

    bool has(AtspiState state) const { return (states >> int(state)) & 1u; }
};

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
    /// The process numbers of the programs that offer the objects (0: unknown), asked all at once.
    QList<qint64> processIds(const QList<AtspiObject> &objects);
    /// What the objects tell about themselves (`ask`: AtspiFacts::Ask values or-ed together). The questions to all
    /// of them go out together: a walk waits about one round trip for them all, not one per object and question,
    /// and a program that hangs costs one timeout.
    QList<AtspiFacts> facts(const QList<AtspiObject> &objects, int ask);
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
    QDBusMessage message(const AtspiObject &object, const QString &interface, const QString &method,
                         const QVariantList &arguments = {}) const;
    QVariant property(const AtspiObject &object, const QString &interface, const QString &property);

    QDBusConnection m_connection;
    QString m_connectionName;
    int m_timeoutMs;
};

} // namespace nim
