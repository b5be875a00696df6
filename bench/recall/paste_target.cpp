// The receiving program of the paste benchmark: a text field that reports on standard output, at each change,
// the length of its text and the monotonic time, and on "text" the whole text.
// A helper of bench_paste, not a benchmark. Usage: nim_paste_target TITLE
#include <QApplication>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.setWindowTitle(app.arguments().value(1, QStringLiteral("Paste target")));
    edit.resize(400, 300);
    QObject::connect(&edit, &QTextEdit::textChanged, &edit, [&edit] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("len %lld %lld\n", static_cast<long long>(edit.toPlainText().size()),
                    static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec);
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &edit, [&edit, &input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            // The end of the input (started on its own) stays readable: stop listening, or this spins.
            input.setEnabled(false);
            return;
        }
        std::printf("text %s\n", edit.toPlainText().toUtf8().toBase64().constData());
        std::fflush(stdout);
    });
    edit.show();
    QTimer::singleShot(0, &edit, [&edit] {
        std::printf("ready 0x%llx\n", static_cast<unsigned long long>(edit.winId()));
        std::fflush(stdout);
    });
    return app.exec();
}
