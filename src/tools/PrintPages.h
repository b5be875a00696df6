#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class QTextDocument;

namespace nim {

/// Pages laid out for one printer, painted one at a time. Positions are the printer's pixels from the
/// paper's top-left corner (the printer prints the full page).
struct PrintPages
{
    int count = 0;
    std::function<void(QPainter &painter, int index)> paint;
};

/// The printer's pixels per inch, across and down.
struct PrinterDpi
{
    int x = 0;
    int y = 0;
};
PrinterDpi printerDpi(const QPrinter &printer);

/// `document` laid out in `body` (printer pixels) over as many pages as it needs; lines are not split
/// between pages. The document itself is left as it is.
PrintPages layOutDocument(const QTextDocument &document, QPrinter &printer, const QRectF &body);
/// Text lines in `font` on one page, the first with its top at `top`, each further one lower by the font's
/// height and a third of it; nothing breaks to another page.
PrintPages layOutLines(const QStringList &lines, const QFont &font, QPrinter &printer, QPointF topLeft);
/// Draws text lines as layOutLines() lays them out, on a painter already on a page.
void drawLines(QPainter &painter, QPrinter &printer, const QStringList &lines, const QFont &font, QPointF topLeft);
/// One page with `picture` stretched into `target`.
PrintPages layOutPicture(const QImage &picture, const QRectF &target);
/// The size a picture of `pixels` screen pixels has on the printer: scaled from `screenDpi` to the printer's
/// resolution.
QSizeF printedSize(QSize pixels, int screenDpi, PrinterDpi printer);

/// The lines of a comments text ("\r\n", "\r" or "\n" between them); none for an empty text.
QStringList commentLines(const QString &text);

} // namespace nim
