// A Qt program that copies and then ends, handing its clipboard over to a clipboard manager as Qt does at exit.
// Usage: nim_handover_source [--secret] TARGET=FILE...
// Prints "copied" once it owns the clipboard, and ends (handing over) when a line arrives on its input.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    auto *mime = new QMimeData;
    for (const QString &arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--secret")) {
            mime->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
            continue;
        }
        QFile file(arg.section(QLatin1Char('='), 1));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        mime->setData(arg.section(QLatin1Char('='), 0, 0), file.readAll());
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    QTimer::singleShot(0, &app, [] {
        std::printf("%s\n", QGuiApplication::clipboard()->ownsClipboard() ? "copied" : "failed");
        std::fflush(stdout);
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QGuiApplication::quit);
    return app.exec();
}
