#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace nim {

/// One running copy of the program per user (and per data folder given on the command line): the first copy
/// listens on a local socket in the user's runtime folder; a later copy asks it to show its window and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    /// `key` tells copies apart that may run side by side (empty: the one normal copy).
    explicit SingleInstance(const QString &key = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    /// True when this process is the first copy; it then hears wake-up requests. A socket left behind by a
    /// copy that crashed is taken over.
    bool claim();
    /// Asks the first copy to show itself; true when it answered.
    bool wakeFirst();
    /// Sends a request to the first copy and waits up to `timeoutMs` for its one-line reply; nullopt when no
    /// copy runs or it did not answer. `payload` must not hold a line break.
    std::optional<QByteArray> request(const QByteArray &payload, int timeoutMs);
    /// Answers requests from later copies (of the same user only); requests that came before wait for it.
    void setRequestHandler(std::function<QByteArray(const QByteArray &payload)> handler);
    /// The socket's full path.
    const QString &socketPath() const { return m_path; }

signals:
    /// A later copy asked this one to show its window.
    void activationRequested();

private:
    void readRequest();
    void answer(QLocalSocket *socket);

    std::function<QByteArray(const QByteArray &)> m_handler;
    QList<QPointer<QLocalSocket>> m_waiting; ///< requests that came before the handler

    QString m_path;
    QLocalServer *m_server = nullptr;
};

} // namespace nim
