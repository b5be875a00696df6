// The accessibility thread on a real session bus: the connections libatspi opens from it are served by it alone.
// libatspi gives each direct connection to another program to GLib's default main context, which the UI thread's
// event loop runs; the two threads then ran libatspi's handlers at once and crashed each other beside Chromium.

// libatspi pulls in GLib, whose headers use the word "signals": include it before any Qt header.
#include <atspi/atspi.h>

#include "platform/x11/AtspiWorker.h"

#include <QTest>

#include <atomic>
#include <thread>

using namespace nim;

namespace {

/// Where the answer to a call on the connection was handled.
struct Answer
{
    std::thread::id uiThread;
    std::atomic<int> where{0}; ///< 0: not yet; 1: on the UI thread; 2: on another thread
    std::thread::id other;
};

void answered(DBusPendingCall *pending, void *data)
{
    auto *answer = static_cast<Answer *>(data);
    answer->other = std::this_thread::get_id();
    answer->where = answer->other == answer->uiThread ? 1 : 2;
    dbus_pending_call_unref(pending);
}

} // namespace

class TestX11AtspiWorker : public QObject
{
    Q_OBJECT

private slots:
    void connectionsOpenedOnTheThreadStayOffTheUiLoop()
    {
        QVERIFY2(AtspiWorker::busAvailable(), "the tests run in a session with a bus");
        AtspiWorker worker;
        Answer answer;
        answer.uiThread = std::this_thread::get_id();
        std::thread::id workerThread;
        DBusConnection *connection = nullptr;
        bool ready = false;
        bool sent = false;
        QVERIFY(worker.call(
            [&](bool isReady) {
                ready = isReady;
                workerThread = std::this_thread::get_id();
                if (!isReady)
                    return;
                connection = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
                if (!connection)
                    return;
                dbus_connection_set_exit_on_disconnect(connection, false);
                // What libatspi does with the connection it opens to a program that offers one.
                atspi_dbus_connection_setup_with_g_main(connection, g_main_context_default());
                DBusMessage *ping = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                                 "org.freedesktop.DBus.Peer", "Ping");
                DBusPendingCall *pending = nullptr;
                sent = dbus_connection_send_with_reply(connection, ping, &pending, 5000) && pending &&
                       dbus_pending_call_set_notify(pending, answered, &answer, nullptr);
                dbus_message_unref(ping);
            },
            10000));
        QVERIFY2(ready, "the accessibility bus could not be reached");
        QVERIFY(connection);
        QVERIFY(sent);

        // The answer comes while the UI thread's event loop runs, which runs the default main context: it must
        // not be handled there.
        QTest::qWait(500);
        QCOMPARE(answer.where.load(), 0);
        // The accessibility thread reads its connections before each job.
        QVERIFY(worker.call([](bool) {}, 10000));
        QTRY_COMPARE(answer.where.load(), 2);
        QVERIFY(answer.other == workerThread);

        QVERIFY(worker.call(
            [&](bool) {
                dbus_connection_close(connection);
                dbus_connection_unref(connection);
            },
            10000));
    }
};

QTEST_GUILESS_MAIN(TestX11AtspiWorker)
#include "tst_x11atspiworker.moc"
