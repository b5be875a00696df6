// Changes the clipboard at a steady rate with distinct texts, like a user copying quickly in another
// program. Prints "<n> <monotonic ns>" after each change and exits a moment after the last one; prints
// "served <n>" to standard error when change n's text is first handed to a reader.
// Usage: nim_clipboard_flood RATE_HZ COUNT SIZE_BYTES TAG

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// The text of one change; notes when a reader is first handed it.
class ServedText : public QMimeData
{
public:
    ServedText(int change, const QString &text)
        : m_change(change)
    {
        setText(text);
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (!m_served) {
            m_served = true;
            std::fprintf(stderr, "served %d\n", m_change);
            std::fflush(stderr);
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    const int m_change;
    mutable bool m_served = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RATE_HZ COUNT SIZE_BYTES TAG\n", argv[0]);
        return 2;
    }
    const double rate = std::atof(argv[1]);
    const int count = std::atoi(argv[2]);
    const int size = std::atoi(argv[3]);
    const QString tag = QString::fromLocal8Bit(argv[4]);

    int sent = 0;
    const qint64 start = monotonicNs();
    const qint64 periodNs = qint64(1e9 / rate);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Keep the schedule even when a tick comes late.
        while (sent < count && monotonicNs() >= start + sent * periodNs) {
            QString text = QStringLiteral("%1-%2-").arg(tag).arg(sent);
            text += QString(qMax(0, size - int(text.size())), QLatin1Char('x'));
            QGuiApplication::clipboard()->setMimeData(new ServedText(sent, text));
            std::printf("%d %lld\n", sent, static_cast<long long>(monotonicNs()));
            std::fflush(stdout);
            ++sent;
        }
        if (sent >= count) {
            timer.stop();
            QTimer::singleShot(1500, &app, &QGuiApplication::quit);
        }
    });
    timer.start(1);
    return app.exec();
}
