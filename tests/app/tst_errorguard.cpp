#include "app/Application.h"
#include "store/DbError.h"
#include "support/FakeMessageBoxes.h"
#include "uikit/ErrorGuard.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

using namespace nim;

namespace {

const DbError kLocked(5, QStringLiteral("database is locked"), QStringLiteral("DELETE FROM CLIPDATA"),
                      QStringLiteral("/data/nimbrelle.db3"));

/// Throws from a slot that Qt's event loop calls, the way a failing timer tick or queued slot would.
void throwLater(QObject *context)
{
    QTimer::singleShot(0, context, [] { throw kLocked; });
}

} // namespace

/// The one error path: guard() around commands and slots, and the program's notify() as the last net.
class TestErrorGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void guardShowsTheFailure_data();
    void guardShowsTheFailure();
    void escapedFailureIsShownAndTheLoopGoesOn();
    void burstShowsOneBox();
    void failureWhileShowingIsOnlyLogged();

private:
    Application &app() { return *static_cast<Application *>(QCoreApplication::instance()); }
    /// Runs what was posted; `failures` of it fail, each logged as a warning.
    void runPosted(int failures = 1)
    {
        for (int i = 0; i < failures; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^a failure reached the event loop")));
        QCoreApplication::processEvents();
    }

    FakeMessageBoxes m_boxes;
};

void TestErrorGuard::init()
{
    m_boxes.clear();
    m_boxes.setOnShow({});
    app().setBurstInterval(0);
}

void TestErrorGuard::guardShowsTheFailure_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("database error") << 1 << kLocked.message();
    QTest::newRow("other exception") << 2 << QStringLiteral("disk full");
    QTest::newRow("not an exception") << 3 << unknownErrorMessage();
}

void TestErrorGuard::guardShowsTheFailure()
{
    QFETCH(int, failure);
    QFETCH(QString, text);
    QWidget window;
    bool after = false;
    const bool ranThrough = guard(&window, [&] {
        if (failure == 1)
            throw kLocked;
        if (failure == 2)
            throw std::runtime_error("disk full");
        if (failure == 3)
            throw 42;
        after = true;
    });
    QCOMPARE(ranThrough, failure == 0);
    QCOMPARE(after, failure == 0);
    if (failure == 0) {
        QVERIFY(m_boxes.boxes().isEmpty());
        return;
    }
    QCOMPARE(m_boxes.boxes().size(), 1);
    const FakeMessageBoxes::Box &box = m_boxes.boxes().first();
    QCOMPARE(box.kind, FakeMessageBoxes::Kind::Critical);
    QCOMPARE(box.title, QStringLiteral("Nimbrelle"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.parent, &window);
}

void TestErrorGuard::escapedFailureIsShownAndTheLoopGoesOn()
{
    QObject context;
    const int before = app().failureCount();
    throwLater(&context);
    bool later = false;
    QTimer::singleShot(0, &context, [&later] { later = true; });
    runPosted();
    QCOMPARE(app().failureCount(), before + 1);
    QCOMPARE(m_boxes.texts(), QStringList{kLocked.message()});
    QCOMPARE(m_boxes.boxes().first().title, QStringLiteral("Nimbrelle"));
    QVERIFY(later); // the event after the failing one still ran
}

void TestErrorGuard::burstShowsOneBox()
{
    QObject context;
    const int before = app().failureCount();
    throwLater(&context);
    runPosted();
    QCOMPARE(m_boxes.boxes().size(), 1);

    // Failures that follow closely belong to the same burst: logged, not shown.
    app().setBurstInterval(60000);
    for (int i = 0; i < 5; ++i)
        throwLater(&context);
    runPosted(5);
    QCOMPARE(app().failureCount(), before + 6);
    QCOMPARE(m_boxes.boxes().size(), 1);

    // Once the burst is over, the next failure is shown again.
    app().setBurstInterval(0);
    throwLater(&context);
    runPosted();
    QCOMPARE(m_boxes.boxes().size(), 2);
}

void TestErrorGuard::failureWhileShowingIsOnlyLogged()
{
    QObject context;
    // While the first box is "up", its event loop runs a slot that fails again.
    m_boxes.setOnShow([this, &context](const FakeMessageBoxes::Box &) {
        if (m_boxes.boxes().size() == 1) {
            throwLater(&context);
            runPosted();
        }
    });
    const int before = app().failureCount();
    throwLater(&context);
    runPosted();
    QCOMPARE(app().failureCount(), before + 2);
    QCOMPARE(m_boxes.boxes().size(), 1);
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestErrorGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorguard.moc"
