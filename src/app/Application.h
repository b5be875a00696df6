#pragma once

#include <QApplication>
#include <QElapsedTimer>

namespace nim {

/// The program's QApplication. Its notify() is the last net under every event handler and slot: a failure
/// that escapes them is shown through the program's one error box and the program keeps running, as losing
/// the clips still to come is worse than a message.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// Failures closer together than this (in milliseconds) form one burst, which shows one box.
    void setBurstInterval(int milliseconds) { m_burstMs = milliseconds; }
    /// Failures caught by notify() since start, shown or not.
    int failureCount() const { return m_failures; }

private:
    void failed(const QString &message);

    int m_burstMs = 1000;
    int m_failures = 0;
    bool m_reporting = false;
    QElapsedTimer m_lastFailure;
};

} // namespace nim
