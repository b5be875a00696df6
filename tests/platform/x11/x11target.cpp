// A window of another program for the X11 tests: a text field that saves what it received to a file,
// a button that marks clicks in the text, and the caret's screen rectangle written to a second file.
// Usage: nim_x11_target TITLE TEXT_FILE [CARET_FILE]
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSaveFile>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

void save(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(data);
        file.commit();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: nim_x11_target TITLE TEXT_FILE [CARET_FILE]\n");
        return 2;
    }
    const QString textFile = args.at(2);
    const QString caretFile = args.value(3);

    QWidget window;
    window.setWindowTitle(args.at(1));
    auto *layout = new QVBoxLayout(&window);
    // A QTextEdit rather than a QPlainTextEdit: Qt 6.4 reports the character positions of a plain text
    // edit's second and later lines one line too high to the accessibility bus.
    auto *edit = new QTextEdit;
    edit->setAcceptRichText(false);
    auto *button = new QPushButton(QStringLiteral("Click"));
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(edit);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, edit, [edit] { edit->insertPlainText(QStringLiteral("[click]")); });
    // Save once the typing pauses, so that a long text does not cost a file per key.
    auto *saveTimer = new QTimer(edit);
    saveTimer->setSingleShot(true);
    saveTimer->setInterval(20);
    QObject::connect(saveTimer, &QTimer::timeout, edit,
                     [edit, textFile] { save(textFile, edit->toPlainText().toUtf8()); });
    QObject::connect(edit, &QTextEdit::textChanged, saveTimer, qOverload<>(&QTimer::start));
    if (!caretFile.isEmpty()) {
        QObject::connect(edit, &QTextEdit::cursorPositionChanged, edit, [edit, caretFile] {
            const QRect r = edit->cursorRect();
            const QPoint topLeft = edit->viewport()->mapToGlobal(r.topLeft());
            save(caretFile, QByteArray::number(topLeft.x()) + ' ' + QByteArray::number(topLeft.y()) + ' ' +
                                QByteArray::number(r.height()));
        });
    }
    save(textFile, QByteArray());
    window.resize(400, 300);
    window.show();
    edit->setFocus();
    QTimer::singleShot(0, &window, [&window, &app] {
        std::printf("ready 0x%llx\n", static_cast<unsigned long long>(window.winId()));
        // Then tell the test when keys typed now reach the text field.
        const auto report = [](QWindow *focus) {
            std::printf("%s\n", focus ? "active" : "inactive");
            std::fflush(stdout);
        };
        report(QGuiApplication::focusWindow());
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, &window, report);
    });
    return app.exec();
}
