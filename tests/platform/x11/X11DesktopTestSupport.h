#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

namespace nim::test {

/// Runs a desktop tool (xdotool, xprop) to its end and returns its standard output, trimmed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Another program started for a test, ended when the object goes.
class ChildProcess
{
public:
    ChildProcess(const QString &program, const QStringList &args, const QProcessEnvironment &env = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!env.isEmpty())
            m_process.setProcessEnvironment(env);
        m_process.start(program, args);
    }
    ~ChildProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    /// The next line the program prints, or an empty text after `timeoutMs`.
    QString nextLine(int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return {};
            m_process.waitForReadyRead(50);
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    /// The window id printed as "<word> 0xID"; 0 when the program did not start.
    quint64 windowId(int timeoutMs = 10000)
    {
        const QString line = nextLine(timeoutMs);
        bool ok = false;
        const quint64 id = line.section(QLatin1Char(' '), 1).toULongLong(&ok, 0);
        return ok ? id : 0;
    }
    /// Reads lines until one equals `line`; false when the program stops or `timeoutMs` passes first.
    bool waitForLine(const QString &line, int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QString next = nextLine(int(qMax<qint64>(1, deadline.remainingTime())));
            if (next == line)
                return true;
            if (next.isEmpty() && m_process.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace nim::test
