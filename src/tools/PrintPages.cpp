#include "tools/PrintPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace nim {

PrinterDpi printerDpi(const QPrinter &printer)
{
    return {printer.logicalDpiX(), printer.logicalDpiY()};
}

PrintPages layOutDocument(const QTextDocument &document, QPrinter &printer, const QRectF &body)
{
    // A copy is laid out for the printer: the original stays laid out for the screen. The copy's pages are
    // whole sheets with the body's margins, so that a line moved on to the next page lies off the sheet
    // before it instead of in its margin.
    std::shared_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // The layout takes frame margins in the screen's pixels and scales them to the printer itself.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal toScreenX = (screen ? qRound(screen->logicalDotsPerInchX()) : 96) / qreal(printer.logicalDpiX());
    const qreal toScreenY = (screen ? qRound(screen->logicalDotsPerInchY()) : 96) / qreal(printer.logicalDpiY());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(body.left() * toScreenX);
    frame.setTopMargin(body.top() * toScreenY);
    frame.setRightMargin((paper.width() - body.right()) * toScreenX);
    frame.setBottomMargin((paper.height() - body.bottom()) * toScreenY);
    frame.setPadding(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(paper.size());

    PrintPages pages;
    pages.count = std::max(1, copy->pageCount());
    pages.paint = [copy, paper](QPainter &painter, int index) {
        const QRectF view(0, index * paper.height(), paper.width(), paper.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    };
    return pages;
}

void drawLines(QPainter &painter, QPrinter &printer, const QStringList &lines, const QFont &font, QPointF topLeft)
{
    const QFontMetrics metrics(font, &printer);
    const int height = metrics.height();
    const int step = height + height / 3;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    qreal top = topLeft.y();
    for (const QString &line : lines) {
        painter.drawText(QPointF(topLeft.x(), top + metrics.ascent()), line);
        top += step;
    }
    painter.restore();
}

PrintPages layOutLines(const QStringList &lines, const QFont &font, QPrinter &printer, QPointF topLeft)
{
    PrintPages pages;
    pages.count = 1;
    pages.paint = [lines, font, &printer, topLeft](QPainter &painter, int) {
        drawLines(painter, printer, lines, font, topLeft);
    };
    return pages;
}

PrintPages layOutPicture(const QImage &picture, const QRectF &target)
{
    PrintPages pages;
    pages.count = 1;
    pages.paint = [picture, target](QPainter &painter, int) {
        if (!picture.isNull())
            painter.drawImage(target, picture);
    };
    return pages;
}

QSizeF printedSize(QSize pixels, int screenDpi, PrinterDpi printer)
{
    if (screenDpi <= 0)
        return pixels;
    return QSizeF(qreal(qint64(pixels.width()) * printer.x / screenDpi),
                  qreal(qint64(pixels.height()) * printer.y / screenDpi));
}

QStringList commentLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // A line end after the last line starts no further line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace nim
