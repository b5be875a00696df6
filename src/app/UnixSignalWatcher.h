#pragma once

#include <QObject>

class QSocketNotifier;

namespace nim {

/// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the UI thread, so the program can shut down in
/// order instead of dying in the middle of a write.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void terminationRequested(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace nim
