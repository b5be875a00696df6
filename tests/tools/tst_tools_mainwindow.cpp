#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "tools/ClipFind.h"
#include "tools/ClipPrinting.h"
#include "tools/FindReplaceDialog.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace nim;

/// The clip tools inside the real main window, through its menus, popups and toolbars.
class TestToolsMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reformatFromTheMenuUndoneFromThePopup();
    void transformsFollowTheSelection();
    void findDialogSitsBelowTheWindowCorner();
    void printCommandsReachThePrinter();
    void badContentIsHandled();

private:
    void trigger(const char *objectName)
    {
        QAction *action = m_window->findChild<QAction *>(QString::fromLatin1(objectName));
        QVERIFY2(action, objectName);
        QVERIFY2(action->isEnabled(), objectName);
        action->trigger();
    }
    bool enabled(const char *objectName) const
    {
        QAction *action = m_window->findChild<QAction *>(QString::fromLatin1(objectName));
        return action && action->isEnabled();
    }
    QTextEdit *editor() const { return m_window->findChild<QTextEdit *>(QStringLiteral("EditView")); }
    QString backupPath() const { return m_dir.filePath(QStringLiteral("bak.tmp")); }
    /// A clip put into the default category as capture would, shown in the list.
    qint64 addClip(const QString &type, const QByteArray &content)
    {
        Clip clip;
        clip.categoryId = m_window->categoryTree().DefaultCategoryId();
        clip.name = type;
        clip.type = type;
        clip.size = content.size();
        const qint64 id = m_window->store().clips().insertClipWithContent(clip, content);
        m_window->clipList().insertClip(id);
        m_window->clipList().selectClip(id);
        return id;
    }
    static QString pdfText(const QString &file)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
    QStringList m_messages;
    FakeMessageBoxes m_boxes; ///< no test here expects a message box
};

void TestToolsMainWindow::init()
{
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    m_messages.clear();
    m_window->findChild<ClipFind *>()->setMessageHandler([this](const QString &message) { m_messages << message; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestToolsMainWindow::cleanup()
{
    QCOMPARE(m_boxes.texts(), QStringList());
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

void TestToolsMainWindow::reformatFromTheMenuUndoneFromThePopup()
{
    const qint64 id = addClip(QStringLiteral("Text"), "one   two\n  three");
    QCOMPARE(editor()->toPlainText(), QStringLiteral("one   two\n  three"));

    trigger("mnuReformat");
    QCOMPARE(editor()->toPlainText(), QStringLiteral("one two three"));
    QVERIFY(QFile::exists(backupPath()));
    trigger("vpopUndo");
    QCOMPARE(editor()->toPlainText(), QStringLiteral("one   two\n  three"));
    QVERIFY(!QFile::exists(backupPath()));

    // The toolbar button does the same; the result reaches the database when saved.
    trigger("tbReformat");
    trigger("mnuSave");
    TextBuffer stored;
    stored.load(m_window->store().clips().ReadBlob(id));
    QCOMPARE(stored.text().trimmed(), QStringLiteral("one two three"));

    // The undo copy does not outlive the program.
    QVERIFY(QFile::exists(backupPath()));
    m_window->FormCloseQuery();
    QVERIFY(!QFile::exists(backupPath()));
}

void TestToolsMainWindow::transformsFollowTheSelection()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ClipboardContent copied;
    copied.bitmap = picture;
    m_platform.fakeClipboard().simulateCopy(copied);
    for (const char *name : {"mnuReformat", "mnuUpperCase", "mnuFindWithin", "mnuReplaceWithin", "tbReformat"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(enabled("mnuPrint"));

    addClip(QStringLiteral("Text"), "Grüße aus köln");
    for (const char *name : {"mnuReformat", "mnuUpperCase", "mnuToggleCase", "mnuFindWithin", "mnuReplaceWithin",
                             "vpopUpperCase", "mnuPrint", "mnuPrintSelected", "popPrint", "mnuPageSetup"})
        QVERIFY2(enabled(name), name);
    trigger("vpopUpperCase");
    QCOMPARE(editor()->toPlainText(), QStringLiteral("GRüßE AUS KöLN"));
    trigger("mnuMixedCase");
    QCOMPARE(editor()->toPlainText(), QStringLiteral("GrüßE Aus KöLn"));

    // On the Comments tab a transform brings the clip back first.
    trigger("mnuToggleClip");
    trigger("mnuLowerCase");
    QCOMPARE(m_window->findChild<QTabWidget *>(QStringLiteral("tc1"))->currentIndex(), 0);
    QCOMPARE(editor()->toPlainText(), QStringLiteral("grüße aus köln"));
}

void TestToolsMainWindow::findDialogSitsBelowTheWindowCorner()
{
    addClip(QStringLiteral("Text"), "needle in a haystack, needle");
    trigger("mnuFindWithin");
    FindReplaceDialog *dialog = m_window->findChild<ClipFind *>()->findDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->pos(), m_window->frameGeometry().topLeft() + QPoint(15, 90));
    dialog->setFindText(QStringLiteral("needle"));
    emit dialog->findRequested();
    emit dialog->findRequested();
    QCOMPARE(editor()->textCursor().selectionStart(), 22);

    editor()->moveCursor(QTextCursor::Start);
    trigger("mnuReplaceWithin");
    FindReplaceDialog *replace = m_window->findChild<ClipFind *>()->replaceDialog();
    QVERIFY(replace && replace->isVisible());
    replace->setFindText(QStringLiteral("needle"));
    replace->setReplaceText(QStringLiteral("pin"));
    emit replace->replaceAllRequested();
    QCOMPARE(editor()->toPlainText(), QStringLiteral("pin in a haystack, pin"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("End of document reached.")});
}

void TestToolsMainWindow::printCommandsReachThePrinter()
{
    const qint64 first = addClip(QStringLiteral("Text"), "earlier printed clip");
    addClip(QStringLiteral("Text"), "second printed clip");
    const QStringList files = {m_dir.filePath(QStringLiteral("a.pdf")), m_dir.filePath(QStringLiteral("b.pdf")),
                               m_dir.filePath(QStringLiteral("c.pdf"))};
    auto *printing = m_window->findChild<ClipPrinting *>();
    QStringList used;
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    printing->setDialogRunner([](QDialog &dialog) {
        return qobject_cast<QPrintDialog *>(&dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    printing->setCommentsQuestion([] { return false; });
    printing->setBeforeJob([&files, &used](QPrinter &printer) {
        printer.setOutputFileName(files.value(used.size()));
        used << printer.outputFileName();
    });

    // Print: the shown clip, from the menu and from the editor toolbar.
    trigger("mnuPrint");
    QVERIFY(pdfText(files[0]).contains(QStringLiteral("second printed clip")));
    trigger("tbPrintClip");
    QCOMPARE(used.size(), 2);

    // The list popup's Print: every selected clip, in list order.
    // The welcome clip is the third.
    m_window->clipList().mnuSelectAllClick();
    QCOMPARE(m_window->clipList().selectedClipIds().size(), 3);
    used.clear();
    trigger("popPrint");
    QCOMPARE(used.size(), 3);
    QVERIFY(pdfText(files[0]).contains(QStringLiteral("second printed clip")));
    QVERIFY2(pdfText(files[1]).contains(QStringLiteral("earlier printed clip")), qPrintable(pdfText(files[1])));
    QVERIFY(first != 0);
}

void TestToolsMainWindow::badContentIsHandled()
{
    // Rich text that does not parse is shown and transformed as the text it is.
    addClip(QStringLiteral("RTF"), "{\\rtf1 {{{ \\b never   closed");
    trigger("mnuReformat");
    QVERIFY2(editor()->toPlainText().contains(QStringLiteral("never closed")), qPrintable(editor()->toPlainText()));

    // A binary blob under a text type.
    QByteArray binary(64 * 1024, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + i / 7) & 0xff);
    addClip(QStringLiteral("Text"), binary);
    trigger("mnuReformat");
    trigger("mnuToggleCase");
    trigger("vpopUndo");
    QVERIFY(!editor()->toPlainText().isEmpty());
}

QTEST_MAIN(TestToolsMainWindow)
#include "tst_tools_mainwindow.moc"
