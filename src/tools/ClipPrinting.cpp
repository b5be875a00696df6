#include "tools/ClipPrinting.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/Clip.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "tools/ClipPane.h"
#include "tools/TextProgress.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <stdexcept>

namespace nim {

namespace {

/// Progress is shown when printing takes longer than this.
constexpr int kProgressDelayMs = 300;

/// The whole paper in printer pixels; the printer prints the full page, so this is also the painter's frame.
QRectF paperRect(QPrinter &printer)
{
    return printer.paperRect(QPrinter::DevicePixel);
}

/// The paper less the page setup's margins: where rich text is laid out.
QRectF marginRect(QPrinter &printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
    const PrinterDpi dpi = printerDpi(printer);
    return paperRect(printer).adjusted(margins.left() * dpi.x, margins.top() * dpi.y, -margins.right() * dpi.x,
                                       -margins.bottom() * dpi.y);
}

/// "Page n" at the bottom right, three quarters of an inch above the paper's lower edge.
void drawPageNumber(QPainter &painter, QPrinter &printer, int number)
{
    const PrinterDpi dpi = printerDpi(printer);
    QFont font(QStringLiteral("Times New Roman"), 10);
    font.setItalic(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF frame(0, 0, marginRect(printer).right(), paperRect(printer).height() - 3 * dpi.y / 4);
    painter.drawText(frame, Qt::AlignRight | Qt::AlignBottom, ClipPrinting::tr("Page %1").arg(number));
    painter.restore();
}

/// Adds the comments block to a clip's text: two empty lines, "Comments:", an empty line and the comment
/// lines, all plain black in the comment font.
void appendComments(QTextDocument &document, const QStringList &lines, const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(Qt::black);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QStringList block = {QString(), QString(), ClipPrinting::tr("Comments:"), QString()};
    block += lines;
    for (const QString &line : std::as_const(block)) {
        cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(line, format);
    }
}

} // namespace

ClipPrinting::ClipPrinting(ClipPane &pane, ClipStore &store, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_store(store)
    , m_settings(settings)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    // Everything is placed from the paper's corner; the margins are used where rich text is laid out.
    m_printer->setFullPage(true);
    m_printer->setDocName(tr("Nimbrelle Document"));
}

ClipPrinting::~ClipPrinting() = default;

QPrinter &ClipPrinting::printer()
{
    return *m_printer;
}

int ClipPrinting::runDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

PrintPages ClipPrinting::shownClipPages()
{
    QPrinter &printer = *m_printer;
    const PrinterDpi dpi = printerDpi(printer);
    switch (m_pane.visiblePage()) {
    case ClipPane::Page::Comments: {
        const QFont font(m_settings.value(setting::kCommentFont), int(m_settings.value(setting::kCommentSize)));
        return layOutLines(commentLines(m_pane.commentsText()), font, printer, QPointF(dpi.x, dpi.y));
    }
    case ClipPane::Page::Picture: {
        const QImage picture = m_pane.shownPicture();
        const QWidget *screen = m_pane.window();
        const QSizeF size = printedSize(picture.size(), screen ? screen->logicalDpiX() : 96, dpi);
        return layOutPicture(picture, QRectF(QPointF(dpi.x / 2, dpi.y / 2), size));
    }
    case ClipPane::Page::Text: {
        const QTextDocument &document = *m_pane.textEditor().document();
        const TextProgress busy(m_pane.window(), tr("Laying out pages..."), document.characterCount(), 0);
        return layOutDocument(document, printer, marginRect(printer));
    }
    case ClipPane::Page::Other:
        break;
    }
    return {};
}

void ClipPrinting::PrintIt(bool preview)
{
    m_printer->setDocName(tr("Nimbrelle Document"));
    if (preview) {
        QPrintPreviewDialog dialog(m_printer.get(), m_pane.window());
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *printer) {
            // The preview paints on its own device with the printer's page: lay the pages out for it.
            const PrintPages pages = shownClipPages();
            QPainter painter(printer);
            for (int index = 0; index < pages.count; ++index) {
                if (index > 0)
                    printer->newPage();
                pages.paint(painter, index);
                drawPageNumber(painter, *printer, index + 1);
            }
        });
        if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
            view->setZoomMode(QPrintPreviewWidget::FitInView);
        runDialog(dialog);
        return;
    }
    const PrintPages pages = shownClipPages();
    if (pages.count == 0)
        return;
    const QPageLayout layout = m_printer->pageLayout();
    const int resolution = m_printer->resolution();
    QPrintDialog dialog(m_printer.get(), m_pane.window());
    dialog.setMinMax(1, pages.count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // Another paper or printer chosen in the dialog needs the pages laid out again.
    const bool samePage = m_printer->pageLayout().isEquivalentTo(layout) && m_printer->resolution() == resolution;
    printJob(samePage ? pages : shownClipPages(), true, true);
}

void ClipPrinting::PageSetup1Click()
{
    QPageSetupDialog dialog(m_printer.get(), m_pane.window());
    runDialog(dialog);
}

void ClipPrinting::PrintSelectedClips1Click(const QList<qint64> &clipIds)
{
    QPrintDialog dialog(m_printer.get(), m_pane.window());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const bool withComments =
        m_askComments ? m_askComments()
                      : QMessageBox::question(m_pane.window(), tr("Confirm"), tr("Print comments with each clip ?"),
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    m_pane.showClipTab();
    m_printer->setDocName(tr("Nimbrelle Document"));
    for (qint64 clipId : clipIds) {
        const PrintPages pages = selectedClipPages(clipId, withComments);
        if (pages.count > 0)
            printJob(pages, false, false);
    }
}

PrintPages ClipPrinting::selectedClipPages(qint64 clipId, bool withComments)
{
    const std::optional<Clip> clip = m_store.clips().clip(clipId);
    if (!clip)
        return {};
    const QByteArray content = m_store.clips().ReadBlob(clipId);
    const QStringList comments = withComments ? commentLines(clip->notes) : QStringList();
    const QFont commentFont(m_settings.value(setting::kCommentFont), int(m_settings.value(setting::kCommentSize)));
    QPrinter &printer = *m_printer;
    const PrinterDpi dpi = printerDpi(printer);

    if (isPictureType(clip->type.trimmed())) {
        // A picture that does not load prints empty, its comments still under it.
        PictureBuffer picture;
        if (clipKindOfType(clip->type.trimmed()) == ClipKind::Metafile)
            picture.loadMetafile(content);
        else
            picture.loadBitmap(content);
        const QImage image = picture.image();
        PrintPages pages;
        pages.count = 1;
        pages.paint = [image, dpi, withComments, comments, commentFont, &printer](QPainter &painter, int) {
            if (!image.isNull())
                painter.drawImage(QPointF(dpi.x, dpi.y), image);
            if (withComments)
                drawLines(painter, printer, comments, commentFont, QPointF(dpi.x, dpi.y + image.height() + 30));
        };
        return pages;
    }

    QTextDocument document;
    document.setDefaultFont(m_pane.textEditor().font());
    const TextProgress busy(m_pane.window(), tr("Laying out pages..."), content.size(), 0);
    TextBuffer::loadInto(document, content, QTextCharFormat());
    if (withComments)
        appendComments(document, comments, commentFont);
    // One inch left, top and bottom, three quarters of an inch right.
    const QRectF paper = paperRect(printer);
    const QRectF body(QPointF(dpi.x, dpi.y), QPointF(paper.width() - 3 * dpi.x / 4, paper.height() - dpi.y));
    return layOutDocument(document, printer, body);
}

void ClipPrinting::printJob(const PrintPages &pages, bool pageNumbers, bool honourRange)
{
    QPrinter &printer = *m_printer;
    if (m_beforeJob)
        m_beforeJob(printer);
    int first = 1;
    int last = pages.count;
    if (honourRange && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pages.count, printer.toPage() > 0 ? printer.toPage() : pages.count);
    }
    // Printers that make copies themselves are asked once; for the others each copy is printed.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const int total = std::max(0, last - first + 1) * copies;
    if (total == 0)
        return;

    QProgressDialog progress(tr("Printing..."), tr("Cancel"), 0, total, m_pane.window());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(
            tr("Printing could not start on %1.")
                .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())
                .toStdString());
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            if (done > 0)
                printer.newPage();
            pages.paint(painter, page - 1);
            if (pageNumbers)
                drawPageNumber(painter, printer, page);
            progress.setValue(++done);
            if (progress.wasCanceled()) {
                printer.abort();
                return;
            }
        }
    }
    painter.end();
}

void ClipPrinting::setDialogRunner(std::function<int(QDialog &)> runner)
{
    m_runDialog = std::move(runner);
}

void ClipPrinting::setCommentsQuestion(std::function<bool()> question)
{
    m_askComments = std::move(question);
}

void ClipPrinting::setBeforeJob(std::function<void(QPrinter &)> beforeJob)
{
    m_beforeJob = std::move(beforeJob);
}

} // namespace nim
