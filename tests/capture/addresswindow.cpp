// A browser stand-in for the source-address tests: a window with a page text to copy from and an address
// field, seen by the accessibility bus like any Qt program.
// Usage: nim_address_window TITLE ADDRESS [--objects N] [--long-field BYTES]
//   --objects N         N labels before the address field (a large accessible tree)
//   --long-field BYTES  the address followed by that many letters (an address field of a huge text)
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <limits>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: nim_address_window TITLE ADDRESS [--objects N] [--long-field BYTES]\n");
        return 2;
    }
    const qsizetype objectsAt = args.indexOf(QStringLiteral("--objects"));
    const int objects = objectsAt > 0 ? args.value(objectsAt + 1).toInt() : 0;
    const qsizetype longAt = args.indexOf(QStringLiteral("--long-field"));
    const int longField = longAt > 0 ? args.value(longAt + 1).toInt() : 0;

    QWidget window;
    window.setWindowTitle(args.at(1));
    auto *layout = new QVBoxLayout(&window);
    if (objects > 0) {
        auto *scroll = new QScrollArea;
        auto *many = new QWidget;
        auto *manyLayout = new QVBoxLayout(many);
        for (int i = 0; i < objects; ++i)
            manyLayout->addWidget(new QLabel(QStringLiteral("label %1").arg(i)));
        scroll->setWidget(many);
        layout->addWidget(scroll);
    }
    auto *field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Address"));
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(args.at(2) + QString(longField, QLatin1Char('x')));
    layout->addWidget(field);
    auto *page = new QTextEdit;
    page->setPlainText(QStringLiteral("Text on the page to copy"));
    layout->addWidget(page);
    window.resize(500, 300);
    window.show();
    page->setFocus();
    QTimer::singleShot(0, &window, [&window] {
        std::printf("ready 0x%llx\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });
    return app.exec();
}
