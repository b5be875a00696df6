// Export of a clip list of 100,000 rows as an HTML file.
#include "tools/ClipExport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace nim;

int main()
{
    ExportList list;
    list.captions = {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date"),   QStringLiteral("Window"),
                     QStringLiteral("Type"), QStringLiteral("URL"),  QStringLiteral("Hotkey"), QString()};
    list.widths = {150, 50, 120, 200, 60, 200, 60, 0};
    for (int i = 0; i < 100'000; ++i) {
        list.rows.append(
            {{QStringLiteral("clip <number> %1").arg(i), QString::number(100 + i),
              QStringLiteral("07/04/2011 2:05:09 PM"), QStringLiteral("Terminal - bash & more"), QStringLiteral("Text"),
              i % 10 == 0 ? QStringLiteral("https://example.com/page?id=%1").arg(i) : QString(), QString(),
              QString::number(i + 1)},
             8});
    }
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!ClipExport::writeFile(dir.filePath(QStringLiteral("list.htm")), ClipExport::toHtml(list, true, Qt::gray),
                               &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("export_html_100k: %.1f ms\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
