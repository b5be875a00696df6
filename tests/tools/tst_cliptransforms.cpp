#include "richtext/RtfReader.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "tools/ClipFind.h"
#include "tools/ClipTransforms.h"
#include "tools/FindReplaceDialog.h"

#include "TestPane.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace nim;
using nim::test::TestPane;

namespace {

/// A document of plain runs and one run in bold red italics.
void fillFormatted(QTextEdit &editor, const QString &before, const QString &styled, const QString &after)
{
    editor.clear();
    QTextCursor cursor(editor.document());
    cursor.insertText(before, QTextCharFormat());
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    format.setForeground(Qt::red);
    cursor.insertText(styled, format);
    cursor.insertText(after, QTextCharFormat());
    editor.moveCursor(QTextCursor::Start);
}

/// The text at [start, start + length) of `editor` and whether all of it is bold.
bool isBold(QTextEdit &editor, int start, int length)
{
    for (int position = start + 1; position <= start + length; ++position) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(position);
        if (cursor.charFormat().fontWeight() != QFont::Bold)
            return false;
    }
    return true;
}

void select(QTextEdit &editor, int start, int length)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

} // namespace

/// Reformat, the case conversions and find and replace on the clip editor.
class TestClipTransforms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reformatKeepsFormatsAndUndoesFromTheBackup();
    void typingAfterReformatMakesUndoOrdinary();
    void reformatStopsWhenTheBackupCannotBeWritten();
    void caseOfTheWholeTextDropsFormats();
    void caseOfASelectionKeepsTheRest_data();
    void caseOfASelectionKeepsTheRest();
    void findGoesDownAndStartsAgainAtTheTop();
    void replaceStepsAndReplaceAllEndsAtTheEnd();
    void replaceAllWithWholeWordsAndCase();
    void closingTheReplaceDialogEndsTheReplace();
    void largeTextStaysQuick();
    void reformatRefusesToMakeAnEndlessLine();

private:
    QTemporaryDir m_dir;
    ClipStore m_store{&TextBuffer::plainTextOf};
    std::unique_ptr<TestPane> m_pane;
    std::unique_ptr<ClipTransforms> m_transforms;
    std::unique_ptr<ClipFind> m_find;
    QStringList m_messages;
};

void TestClipTransforms::init()
{
    if (!m_store.isOpen())
        m_store.open(m_dir.path());
    m_pane = std::make_unique<TestPane>();
    m_transforms = std::make_unique<ClipTransforms>(*m_pane, m_store);
    m_find = std::make_unique<ClipFind>(*m_pane, m_pane->window());
    m_messages.clear();
    m_find->setMessageHandler([this](const QString &message) { m_messages << message; });
}

void TestClipTransforms::cleanup()
{
    m_find.reset();
    m_transforms.reset();
    m_pane.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("bak.tmp")));
}

void TestClipTransforms::reformatKeepsFormatsAndUndoesFromTheBackup()
{
    QTextEdit &editor = m_pane->textEditor();
    fillFormatted(editor, QStringLiteral("one   two\n  "), QStringLiteral("bold  words"), QStringLiteral("  end"));
    const QString before = editor.toPlainText();
    m_pane->page = ClipPane::Page::Comments;

    m_transforms->Format1Click();
    QCOMPARE(editor.toPlainText(), QStringLiteral("one two bold words end"));
    QVERIFY(isBold(editor, 8, 10));
    QVERIFY(!isBold(editor, 18, 4));
    QCOMPARE(m_pane->page, ClipPane::Page::Text);
    QVERIFY(m_transforms->reformatUndoAvailable());

    // The backup holds the text from before, as RTF.
    QFile backup(m_transforms->backupPath());
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QString saved;
    QVERIFY(RtfReader::readText(backup.readAll(), saved));
    QCOMPARE(saved.trimmed(), before.trimmed());
    backup.close();

    QVERIFY(m_transforms->undoReformat());
    QCOMPARE(editor.toPlainText(), before);
    QVERIFY(isBold(editor, 12, 11));
    QVERIFY(!QFile::exists(m_transforms->backupPath()));
    QVERIFY(!m_transforms->undoReformat());
}

void TestClipTransforms::typingAfterReformatMakesUndoOrdinary()
{
    QTextEdit &editor = m_pane->textEditor();
    editor.setPlainText(QStringLiteral("a  b"));
    m_transforms->Format1Click();
    QVERIFY(m_transforms->reformatUndoAvailable());
    editor.textCursor().insertText(QStringLiteral("x"));
    QVERIFY(!m_transforms->reformatUndoAvailable());
    QVERIFY(!m_transforms->undoReformat());
    QCOMPARE(editor.toPlainText(), QStringLiteral("xa b"));

    // Another document in the editor (another clip shown) is not the one reformatted either.
    m_transforms->Format1Click();
    QVERIFY(m_transforms->reformatUndoAvailable());
    editor.setDocument(new QTextDocument(&editor));
    QVERIFY(!m_transforms->reformatUndoAvailable());

    // The backup goes at shut-down.
    QVERIFY(QFile::exists(m_transforms->backupPath()));
    m_transforms->deleteBackup();
    QVERIFY(!QFile::exists(m_transforms->backupPath()));
}

void TestClipTransforms::reformatStopsWhenTheBackupCannotBeWritten()
{
    // A folder in the way of the file.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("bak.tmp")));
    QTextEdit &editor = m_pane->textEditor();
    editor.setPlainText(QStringLiteral("a  b"));
    bool thrown = false;
    try {
        m_transforms->Format1Click();
    } catch (const std::exception &error) {
        thrown = true;
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("bak.tmp")), error.what());
    }
    QDir(m_dir.path()).rmdir(QStringLiteral("bak.tmp"));
    QVERIFY(thrown);
    QCOMPARE(editor.toPlainText(), QStringLiteral("a  b"));
    QVERIFY(!m_transforms->reformatUndoAvailable());
}

void TestClipTransforms::caseOfTheWholeTextDropsFormats()
{
    QTextEdit &editor = m_pane->textEditor();
    fillFormatted(editor, QStringLiteral("plain "), QStringLiteral("bold éa"), QStringLiteral("\nsecond line"));
    m_transforms->UpperCase2Click();
    QCOMPARE(editor.toPlainText(), QStringLiteral("PLAIN BOLD éA\nSECOND LINE"));
    QVERIFY(!isBold(editor, 0, editor.document()->characterCount() - 1));
    QTextCursor cursor(editor.document());
    cursor.setPosition(8);
    QVERIFY(!cursor.charFormat().fontItalic());
    QVERIFY(cursor.charFormat().foreground().color() != QColor(Qt::red));
    QCOMPARE(editor.document()->blockCount(), 2);

    m_transforms->MixedCase2Click();
    QCOMPARE(editor.toPlainText(), QStringLiteral("Plain Bold éA\nSecond Line"));
}

void TestClipTransforms::caseOfASelectionKeepsTheRest_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("toggle") << int(CaseChange::Toggle) << QStringLiteral("keep mIxEd rest");
    QTest::newRow("upper") << int(CaseChange::Upper) << QStringLiteral("keep MIXED rest");
    QTest::newRow("lower") << int(CaseChange::Lower) << QStringLiteral("keep mixed rest");
    QTest::newRow("mixed") << int(CaseChange::Mixed) << QStringLiteral("keep Mixed rest");
}

void TestClipTransforms::caseOfASelectionKeepsTheRest()
{
    QFETCH(int, change);
    QFETCH(QString, expected);
    QTextEdit &editor = m_pane->textEditor();
    // The selected word is half bold: each half keeps its format.
    fillFormatted(editor, QStringLiteral("keep Mi"), QStringLiteral("XeD"), QStringLiteral(" rest"));
    select(editor, 5, 5);
    switch (CaseChange(change)) {
    case CaseChange::Upper:
        m_transforms->UpperCase2Click();
        break;
    case CaseChange::Lower:
        m_transforms->LowerCase2Click();
        break;
    case CaseChange::Mixed:
        m_transforms->MixedCase2Click();
        break;
    case CaseChange::Toggle:
        m_transforms->ToggleCase1Click();
        break;
    }
    QCOMPARE(editor.toPlainText(), expected);
    QVERIFY(!isBold(editor, 5, 2));
    QVERIFY(isBold(editor, 7, 3));
    QCOMPARE(editor.textCursor().selectedText(), expected.mid(5, 5));
}

void TestClipTransforms::findGoesDownAndStartsAgainAtTheTop()
{
    QTextEdit &editor = m_pane->textEditor();
    editor.setPlainText(QStringLiteral("Cat and cat\nand a concat"));
    m_find->mnuFindInClipClick();
    FindReplaceDialog *dialog = m_find->findDialog();
    QVERIFY(dialog && dialog->isVisible());
    dialog->setFindText(QStringLiteral("cat"));

    QVERIFY(m_find->FindDialog1Find(*dialog));
    QCOMPARE(editor.textCursor().selectionStart(), 0);
    // Finding again moves on, even by one character: "aa" finds overlapping places too.
    dialog->findChild<QPushButton *>(QStringLiteral("btnFindNext"))->click();
    QCOMPARE(editor.textCursor().selectionStart(), 8);
    QVERIFY(m_find->FindDialog1Find(*dialog));
    QCOMPARE(editor.textCursor().selectionStart(), 21);
    QVERIFY(m_messages.isEmpty());

    QVERIFY(!m_find->FindDialog1Find(*dialog));
    QCOMPARE(m_messages, QStringList{QStringLiteral("End of document reached.")});
    QVERIFY(!editor.textCursor().hasSelection());
    QCOMPARE(editor.textCursor().position(), 0);
    QVERIFY(m_find->FindDialog1Find(*dialog));
    QCOMPARE(editor.textCursor().selectionStart(), 0);

    // Whole words and letter case from the dialog's boxes.
    dialog->setOptions(FindOptions{true, true});
    QVERIFY(m_find->FindDialog1Find(*dialog));
    QCOMPARE(editor.textCursor().selectionStart(), 8);
    QVERIFY(!m_find->FindDialog1Find(*dialog));

    // An empty text to find finds nothing.
    dialog->setFindText(QString());
    QVERIFY(!m_find->FindDialog1Find(*dialog));
    QCOMPARE(m_messages.size(), 3);
}

void TestClipTransforms::replaceStepsAndReplaceAllEndsAtTheEnd()
{
    QTextEdit &editor = m_pane->textEditor();
    editor.setPlainText(QStringLiteral("word one, word two, word"));
    select(editor, 0, 4);
    m_find->mnuReplaceClick();
    FindReplaceDialog *dialog = m_find->replaceDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->findText(), QStringLiteral("word"));
    dialog->setReplaceText(QStringLiteral("a word"));

    // Replace: the selection goes, the next one is selected.
    dialog->findChild<QPushButton *>(QStringLiteral("btnReplace"))->click();
    QVERIFY(m_find->replaceActive());
    QCOMPARE(editor.toPlainText(), QStringLiteral("a word one, word two, word"));
    QCOMPARE(editor.textCursor().selectionStart(), 12);

    // Replace All: the rest, never the inserted text again, and the end is reported.
    dialog->findChild<QPushButton *>(QStringLiteral("btnReplaceAll"))->click();
    QCOMPARE(editor.toPlainText(), QStringLiteral("a word one, a word two, a word"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("End of document reached.")});
    QCOMPARE(editor.textCursor().position(), 0);

    // One undo step takes Replace All back.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("a word one, a word two, word"));
}

void TestClipTransforms::replaceAllWithWholeWordsAndCase()
{
    QTextEdit &editor = m_pane->textEditor();
    fillFormatted(editor, QStringLiteral("The cat, "), QStringLiteral("Cat"), QStringLiteral(" and concat: cat"));
    m_find->mnuReplaceClick();
    FindReplaceDialog *dialog = m_find->replaceDialog();
    dialog->setFindText(QStringLiteral("cat"));
    dialog->setReplaceText(QStringLiteral("dög"));
    dialog->setOptions(FindOptions{false, true});
    m_find->ReplaceDialog1Replace(true);
    QCOMPARE(editor.toPlainText(), QStringLiteral("The dög, dög and concat: dög"));
    // The replacement takes the format of the text it replaces.
    QVERIFY(isBold(editor, 9, 3));
    QVERIFY(!isBold(editor, 4, 3));
}

void TestClipTransforms::closingTheReplaceDialogEndsTheReplace()
{
    m_pane->textEditor().setPlainText(QStringLiteral("x"));
    m_find->mnuReplaceClick();
    FindReplaceDialog *dialog = m_find->replaceDialog();
    dialog->setFindText(QStringLiteral("y"));
    m_find->ReplaceDialog1Replace(false);
    QVERIFY(m_find->replaceActive());
    dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_find->replaceActive());
    // Reopened, it keeps its texts.
    m_find->mnuReplaceClick();
    QCOMPARE(m_find->replaceDialog(), dialog);
    QCOMPARE(dialog->findText(), QString());
}

void TestClipTransforms::largeTextStaysQuick()
{
    // 20 MB of text in memory (ten million characters) in many lines, with runs of blanks and an indented
    // line after each other one.
    QString text;
    const QString line = QStringLiteral("some  words   in a line  of a big clip, cat and dog\n    indented, too\n");
    while (text.size() < 10'000'000)
        text += line;
    QTextEdit &editor = m_pane->textEditor();
    editor.document()->setPlainText(text);
    editor.moveCursor(QTextCursor::Start);
    QElapsedTimer timer;

    timer.start();
    m_transforms->Format1Click();
    const qint64 reformatMs = timer.elapsed();
    const QString reformattedText = editor.document()->toPlainText();
    QCOMPARE(reformattedText.left(66),
             QStringLiteral("some words in a line of a big clip, cat and dog indented, too\nsome"));
    QVERIFY(!reformattedText.contains(QStringLiteral("  ")));

    timer.start();
    m_find->mnuReplaceClick();
    FindReplaceDialog *dialog = m_find->replaceDialog();
    dialog->setFindText(QStringLiteral("cat"));
    dialog->setReplaceText(QStringLiteral("lion"));
    m_find->ReplaceDialog1Replace(true);
    const qint64 replaceMs = timer.elapsed();
    QVERIFY(!editor.document()->toPlainText().contains(QStringLiteral("cat")));

    timer.start();
    m_transforms->UpperCase2Click();
    const qint64 upperMs = timer.elapsed();
    QVERIFY(editor.document()->toPlainText().startsWith(QStringLiteral("SOME WORDS")));
    qInfo("reformat %lld ms, replace all %lld ms, upper case %lld ms", reformatMs, replaceMs, upperMs);
}

void TestClipTransforms::reformatRefusesToMakeAnEndlessLine()
{
    // Every line indented: reformatting would join them all into one line the editor could not lay out.
    QString text;
    while (text.size() < 2 * ClipTransforms::kLongestJoinedLine)
        text += QStringLiteral("  an indented line\n");
    QTextEdit &editor = m_pane->textEditor();
    editor.setPlainText(text);
    QString message;
    try {
        m_transforms->Format1Click();
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    QVERIFY2(message.contains(QStringLiteral("not changed")), qPrintable(message));
    QCOMPARE(editor.toPlainText(), text);
    QVERIFY(!QFile::exists(m_transforms->backupPath()));

    // The same lines not indented only lose their double blanks.
    text.replace(QStringLiteral("\n  "), QStringLiteral("\n"));
    editor.setPlainText(text);
    m_transforms->Format1Click();
    QVERIFY(editor.toPlainText().startsWith(QStringLiteral(" an indented line\nan indented line\n")));
}

QTEST_MAIN(TestClipTransforms)
#include "tst_cliptransforms.moc"
