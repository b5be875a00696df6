#include "store/ClipStore.h"
#include "support/StoreFixture.h"
#include "tools/ClipPrinting.h"

#include "TestPane.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace nim;
using nim::test::StoreFixture;
using nim::test::TestPane;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of one page (1-based) of a PDF file, or of all pages when `page` is 0.
QString pdfText(const QString &file, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << file << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

/// One field of pdfinfo's report ("Pages", "Title", "Page size").
QString pdfInfo(const QString &file, const QString &field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

/// The numbers of the "Line nnn" lines of a text, in order.
QList<int> lineNumbers(const QString &text)
{
    QList<int> numbers;
    static const QRegularExpression line(QStringLiteral("Line (\\d+)"));
    for (auto it = line.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

QByteArray bmpOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

/// Printing the shown clip and the selected clips to PDF files, read back with poppler's tools.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textBreaksIntoNumberedPages();
    void pageRangeFromThePrintDialog();
    void commentsTabPrintsTheCommentsAlone();
    void pictureScaledToThePrinterHalfAnInchIn();
    void selectedClipsEachAJobWithComments();
    void selectedClipsWithoutComments();
    void cancelledPrintDialogPrintsNothing();
    void unreadableContentStillPrints();
    void pageSetupChoiceIsWhatPrints();
    void previewShowsThePages();

private:
    QString file(const QString &name) const { return m_out.filePath(name); }
    /// Prints the next job into "job<n>.pdf"; the dialogs are answered `answer`.
    void answerDialogs(int answer);
    qint64 addClip(const QString &type, const QByteArray &content, const QString &notes);

    QTemporaryDir m_out;
    std::unique_ptr<StoreFixture> m_fixture;
    std::unique_ptr<TestPane> m_pane;
    std::unique_ptr<ClipPrinting> m_printing;
    QStringList m_jobs;
    int m_dialogs = 0;
};

void TestPrinting::init()
{
    m_fixture = std::make_unique<StoreFixture>();
    m_pane = std::make_unique<TestPane>();
    m_printing = std::make_unique<ClipPrinting>(*m_pane, m_fixture->store(), m_fixture->settings);
    m_printing->printer().setOutputFormat(QPrinter::PdfFormat);
    m_printing->printer().setPageSize(QPageSize(QPageSize::Letter));
    m_jobs.clear();
    m_dialogs = 0;
    m_printing->setBeforeJob([this](QPrinter &printer) {
        m_jobs << file(QStringLiteral("job%1.pdf").arg(m_jobs.size() + 1));
        printer.setOutputFileName(m_jobs.last());
    });
    answerDialogs(QDialog::Accepted);
}

void TestPrinting::cleanup()
{
    m_printing.reset();
    m_pane.reset();
    m_fixture.reset();
    for (const QString &job : std::as_const(m_jobs))
        QFile::remove(job);
}

void TestPrinting::answerDialogs(int answer)
{
    m_printing->setDialogRunner([this, answer](QDialog &dialog) {
        ++m_dialogs;
        return qobject_cast<QPrintDialog *>(&dialog) ? answer : int(QDialog::Rejected);
    });
}

qint64 TestPrinting::addClip(const QString &type, const QByteArray &content, const QString &notes)
{
    Clip clip;
    clip.categoryId = 1;
    clip.name = type;
    clip.type = type;
    clip.notes = notes;
    clip.size = content.size();
    const qint64 id = m_fixture->store().clips().insertClipWithContent(clip, content);
    m_fixture->store().clips().setClipNotes(id, notes);
    return id;
}

void TestPrinting::textBreaksIntoNumberedPages()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1 of the clip").arg(i, 3, 10, QLatin1Char('0'));
    m_pane->textEditor().setPlainText(lines.join(QLatin1Char('\n')));

    m_printing->PrintIt(false);
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(m_jobs.size(), 1);
    const int pages = pdfInfo(m_jobs[0], QStringLiteral("Pages")).toInt();
    QVERIFY2(pages >= 2, qPrintable(pdfInfo(m_jobs[0], QStringLiteral("Pages"))));
    QCOMPARE(pdfInfo(m_jobs[0], QStringLiteral("Title")), QStringLiteral("Nimbrelle Document"));

    // Every line once, in order, each page going on where the one before stopped; each page numbered.
    QList<int> all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(m_jobs[0], page);
        const QList<int> onPage = lineNumbers(text);
        QVERIFY2(!onPage.isEmpty(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page %1").arg(page)), qPrintable(text));
        all += onPage;
    }
    QList<int> expected;
    for (int i = 1; i <= 150; ++i)
        expected << i;
    QCOMPARE(all, expected);
}

void TestPrinting::pageRangeFromThePrintDialog()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    m_pane->textEditor().setPlainText(lines.join(QLatin1Char('\n')));
    // What the dialog leaves in the printer when the user asks for page 2 only.
    m_printing->setDialogRunner([](QDialog &dialog) {
        auto *print = qobject_cast<QPrintDialog *>(&dialog);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setPrintRange(QPrinter::PageRange);
        print->printer()->setFromTo(2, 2);
        return int(QDialog::Accepted);
    });
    m_printing->PrintIt(false);
    QCOMPARE(pdfInfo(m_jobs[0], QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = pdfText(m_jobs[0]);
    QVERIFY2(text.contains(QStringLiteral("Page 2")), qPrintable(text));
    QVERIFY(!lineNumbers(text).contains(1));
}

void TestPrinting::commentsTabPrintsTheCommentsAlone()
{
    m_pane->textEditor().setPlainText(QStringLiteral("the clip's own text"));
    m_pane->comments = QStringLiteral("First note\r\nSecond note: Grüße");
    m_pane->page = ClipPane::Page::Comments;
    m_printing->PrintIt(false);
    const QString text = pdfText(m_jobs.value(0));
    QVERIFY2(text.contains(QStringLiteral("First note")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Second note: Grüße")));
    QVERIFY(text.indexOf(QStringLiteral("First note")) < text.indexOf(QStringLiteral("Second note")));
    QVERIFY(!text.contains(QStringLiteral("own text")));
    QCOMPARE(pdfInfo(m_jobs[0], QStringLiteral("Pages")), QStringLiteral("1"));
}

void TestPrinting::pictureScaledToThePrinterHalfAnInchIn()
{
    // 300 x 200 screen pixels at 96 per inch on a 600 dpi printer: 1875 x 1250 printer pixels.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_pane->picture = picture;
    m_pane->page = ClipPane::Page::Picture;
    m_printing->printer().setResolution(600);
    QCOMPARE(m_pane->window()->logicalDpiX(), 96);
    m_printing->PrintIt(false);
    QCOMPARE(m_jobs.size(), 1);

    // Drawn at 72 pixels per inch: the picture covers 3.125 x 2.083 inches from half an inch in.
    const QString prefix = file(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), m_jobs[0], prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    QFile::remove(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QRect red;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(qAbs(red.left() - 36) <= 1 && qAbs(red.top() - 36) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(red.left()).arg(red.top())));
    QVERIFY2(qAbs(red.width() - 225) <= 2 && qAbs(red.height() - 150) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(red.width()).arg(red.height())));
}

void TestPrinting::selectedClipsEachAJobWithComments()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const qint64 first = addClip(QStringLiteral("RTF"), "{\\rtf1\\ansi {\\b Alpha} bold text\\par}",
                                 QStringLiteral("note one\nnote two"));
    const qint64 second = addClip(QStringLiteral("Bitmap"), bmpOf(picture), QStringLiteral("picture note"));
    const qint64 third = addClip(QStringLiteral("Text"), "Gamma plain text", QString());
    int asked = 0;
    m_printing->setCommentsQuestion([&asked] {
        ++asked;
        return true;
    });

    m_printing->PrintSelectedClips1Click({first, second, third});
    QCOMPARE(asked, 1);
    QCOMPARE(m_jobs.size(), 3);
    QCOMPARE(m_pane->clipTabShown, 1);

    const QString one = pdfText(m_jobs[0]);
    QVERIFY2(one.contains(QStringLiteral("Alpha bold text")), qPrintable(one));
    QVERIFY(one.indexOf(QStringLiteral("Comments:")) > one.indexOf(QStringLiteral("Alpha")));
    QVERIFY(one.indexOf(QStringLiteral("note two")) > one.indexOf(QStringLiteral("note one")));
    QVERIFY(!one.contains(QStringLiteral("Page 1")));

    const QString two = pdfText(m_jobs[1]);
    QVERIFY2(two.contains(QStringLiteral("picture note")), qPrintable(two));
    QVERIFY(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_jobs[1]}).contains(QStringLiteral("40")));

    // Empty notes: the heading with nothing under it.
    const QString three = pdfText(m_jobs[2]).trimmed();
    QVERIFY2(three.startsWith(QStringLiteral("Gamma plain text")), qPrintable(three));
    QVERIFY(three.endsWith(QStringLiteral("Comments:")));
}

void TestPrinting::selectedClipsWithoutComments()
{
    const qint64 id = addClip(QStringLiteral("Text"), "Delta text", QStringLiteral("hidden note"));
    m_printing->setCommentsQuestion([] { return false; });
    m_printing->PrintSelectedClips1Click({id});
    QCOMPARE(m_jobs.size(), 1);
    const QString text = pdfText(m_jobs[0]);
    QVERIFY2(text.contains(QStringLiteral("Delta text")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Comments:")));
    QVERIFY(!text.contains(QStringLiteral("hidden note")));
}

void TestPrinting::cancelledPrintDialogPrintsNothing()
{
    const qint64 id = addClip(QStringLiteral("Text"), "Epsilon", QString());
    answerDialogs(QDialog::Rejected);
    bool asked = false;
    m_printing->setCommentsQuestion([&asked] {
        asked = true;
        return true;
    });
    m_printing->PrintSelectedClips1Click({id});
    m_pane->textEditor().setPlainText(QStringLiteral("shown"));
    m_printing->PrintIt(false);
    QCOMPARE(m_dialogs, 2);
    QVERIFY(!asked);
    QVERIFY(m_jobs.isEmpty());
}

void TestPrinting::unreadableContentStillPrints()
{
    // Rich text that does not parse prints as the text it is; a binary blob under a text type prints as
    // characters; a picture that does not decode prints empty with its comments.
    const qint64 brokenRtf = addClip(QStringLiteral("RTF"), "{\\rtf1 {{{ Zeta never closed", QString());
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xff);
    const qint64 blob = addClip(QStringLiteral("Text"), binary, QString());
    const qint64 badPicture = addClip(QStringLiteral("Bitmap"), "not a bitmap", QStringLiteral("Eta note"));
    m_printing->setCommentsQuestion([] { return true; });
    m_printing->PrintSelectedClips1Click({brokenRtf, blob, badPicture});
    QCOMPARE(m_jobs.size(), 3);
    QVERIFY2(pdfText(m_jobs[0]).contains(QStringLiteral("Zeta never closed")), qPrintable(pdfText(m_jobs[0])));
    QVERIFY(pdfInfo(m_jobs[1], QStringLiteral("Pages")).toInt() >= 1);
    QVERIFY(pdfText(m_jobs[2]).contains(QStringLiteral("Eta note")));
}

void TestPrinting::pageSetupChoiceIsWhatPrints()
{
    // The user picks landscape in the page setup dialog and accepts it.
    m_printing->setDialogRunner([this](QDialog &dialog) {
        ++m_dialogs;
        if (qobject_cast<QPrintDialog *>(&dialog))
            return int(QDialog::Accepted);
        auto *setup = qobject_cast<QPageSetupDialog *>(&dialog);
        if (!setup)
            return int(QDialog::Rejected);
        // The dialog applies its choice when its own exec() ends, so the answer is given from inside it.
        QTimer::singleShot(0, setup, [setup] {
            if (auto *landscape = setup->findChild<QRadioButton *>(QStringLiteral("landscape")))
                landscape->click();
            setup->accept();
        });
        return setup->exec();
    });
    m_printing->PageSetup1Click();
    QCOMPARE(m_printing->printer().pageLayout().orientation(), QPageLayout::Landscape);

    m_pane->textEditor().setPlainText(QStringLiteral("Theta on a wide page"));
    m_printing->PrintIt(false);
    const QString size = pdfInfo(m_jobs.value(0), QStringLiteral("Page size"));
    const QRegularExpressionMatch points = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+)")).match(size);
    QVERIFY2(points.hasMatch(), qPrintable(size));
    QVERIFY2(points.captured(1).toDouble() > points.captured(2).toDouble(), qPrintable(size));
    QVERIFY(pdfText(m_jobs[0]).contains(QStringLiteral("Theta on a wide page")));
}

void TestPrinting::previewShowsThePages()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    m_pane->textEditor().setPlainText(lines.join(QLatin1Char('\n')));
    const int pages = m_printing->shownClipPages().count;
    QVERIFY(pages >= 2);

    int shownPages = -1;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    m_printing->setDialogRunner([&](QDialog &dialog) {
        dialog.show();
        auto *view = dialog.findChild<QPrintPreviewWidget *>();
        if (view) {
            view->updatePreview();
            shownPages = view->pageCount();
            zoom = view->zoomMode();
        }
        dialog.reject();
        return dialog.result();
    });
    m_printing->PrintIt(true);
    QCOMPARE(shownPages, pages);
    QCOMPARE(zoom, QPrintPreviewWidget::FitInView);
    QVERIFY(m_jobs.isEmpty());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
