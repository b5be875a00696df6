#include "tools/ClipFind.h"
#include "tools/ClipPane.h"
#include "tools/FindReplaceDialog.h"
#include "tools/TextProgress.h"
#include "tools/TextTransforms.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace nim {

namespace {

/// How many replacements go between two progress reports of Replace All.
constexpr qsizetype kReplacementsPerReport = 20'000;

/// The format of the first selected character, which a replacement takes.
QTextCharFormat formatOfSelection(const QTextCursor &cursor)
{
    // By position, not by a cursor move: a move looks at the whole paragraph, which can be very long.
    QTextCursor first(cursor.document());
    first.setPosition(cursor.selectionStart() + (cursor.hasSelection() ? 1 : 0));
    return first.charFormat();
}

void replaceSelection(QTextEdit &editor, const QString &replacement)
{
    QTextCursor cursor = editor.textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.insertText(replacement, formatOfSelection(cursor));
    editor.setTextCursor(cursor);
}

} // namespace

ClipFind::ClipFind(ClipPane &pane, QWidget *mainWindow, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_mainWindow(mainWindow)
{}

ClipFind::~ClipFind()
{
    // The dialogs belong to the main window, which may already be gone.
    delete m_findDialog.data();
    delete m_replaceDialog.data();
}

FindReplaceDialog *ClipFind::dialog(bool replace)
{
    QPointer<FindReplaceDialog> &dialog = replace ? m_replaceDialog : m_findDialog;
    if (!dialog) {
        dialog = new FindReplaceDialog(replace ? FindReplaceDialog::Mode::Replace : FindReplaceDialog::Mode::Find,
                                       m_mainWindow);
        FindReplaceDialog *created = dialog;
        connect(created, &FindReplaceDialog::findRequested, this, [this, created] { FindDialog1Find(*created); });
        if (replace) {
            connect(created, &FindReplaceDialog::replaceRequested, this, [this] { ReplaceDialog1Replace(false); });
            connect(created, &FindReplaceDialog::replaceAllRequested, this, [this] { ReplaceDialog1Replace(true); });
            connect(created, &FindReplaceDialog::closed, this, [this] { m_replaceActive = false; });
        }
    }
    return dialog;
}

void ClipFind::place(FindReplaceDialog &dialog)
{
    if (m_mainWindow)
        dialog.move(m_mainWindow->frameGeometry().topLeft() + QPoint(15, 90));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void ClipFind::mnuFindInClipClick()
{
    place(*dialog(false));
}

void ClipFind::mnuReplaceClick()
{
    FindReplaceDialog &replace = *dialog(true);
    replace.setFindText(m_pane.textEditor().textCursor().selectedText());
    place(replace);
}

void ClipFind::endReached(QWidget *over)
{
    const QString message = tr("End of document reached.");
    if (m_showMessage)
        m_showMessage(message);
    else
        QMessageBox::information(over, tr("Nimbrelle"), message);
}

bool ClipFind::FindDialog1Find(FindReplaceDialog &dialog)
{
    // The editor must be the page in front before its selection means anything.
    if (m_pane.visiblePage() != ClipPane::Page::Text)
        m_pane.showClipTab();
    QTextEdit &editor = m_pane.textEditor();
    QTextCursor cursor = editor.textCursor();
    // Past the start of the selection, so that finding again does not find the same place.
    const int from = cursor.hasSelection() ? cursor.selectionStart() + 1 : cursor.position();
    const QString text = editor.document()->toRawText();
    const TextFinder finder(text, dialog.findText(), dialog.options());
    const qsizetype found = finder.find(from);
    if (found < 0) {
        cursor.setPosition(0);
        editor.setTextCursor(cursor);
        endReached(&dialog);
        return false;
    }
    cursor.setPosition(int(found));
    cursor.setPosition(int(found + finder.needleLength()), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    m_pane.showClipTab();
    editor.ensureCursorVisible();
    return true;
}

void ClipFind::ReplaceDialog1Replace(bool all)
{
    FindReplaceDialog *replace = m_replaceDialog;
    if (!replace)
        return;
    m_replaceActive = true;
    if (m_pane.visiblePage() != ClipPane::Page::Text)
        m_pane.showClipTab();
    replaceSelection(m_pane.textEditor(), replace->replaceText());
    if (all)
        replaceAll(*replace);
    else
        FindDialog1Find(*replace);
}

void ClipFind::replaceAll(FindReplaceDialog &dialog)
{
    // Every further occurrence after the caret is found in one pass over the text and replaced from the end
    // backwards, which gives what finding and replacing them one by one gives, without laying the text out
    // again after each one.
    QTextEdit &editor = m_pane.textEditor();
    QTextDocument &document = *editor.document();
    const int from = editor.textCursor().position();
    const QString replacement = dialog.replaceText();
    const QList<qsizetype> positions =
        replaceAllPositions(document.toRawText(), dialog.findText(), replacement, from, dialog.options());
    if (!positions.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TextProgress progress(m_mainWindow, tr("Replacing..."), document.characterCount(), 100);
        const QPointer<QTextDocument> alive(&document);
        const int length = int(dialog.findText().size());
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (qsizetype i = positions.size() - 1; i >= 0 && alive; --i) {
            cursor.setPosition(int(positions[i]));
            cursor.setPosition(int(positions[i]) + length, QTextCursor::KeepAnchor);
            cursor.insertText(replacement, formatOfSelection(cursor));
            if (i % kReplacementsPerReport == 0)
                progress.setDone(int(100 - 100 * i / positions.size()));
        }
        if (alive)
            cursor.endEditBlock();
        QApplication::restoreOverrideCursor();
        if (!alive)
            return;
    }
    QTextCursor start(&document);
    editor.setTextCursor(start);
    endReached(&dialog);
}

FindReplaceDialog *ClipFind::findDialog() const
{
    return m_findDialog;
}

FindReplaceDialog *ClipFind::replaceDialog() const
{
    return m_replaceDialog;
}

void ClipFind::setMessageHandler(std::function<void(const QString &)> handler)
{
    m_showMessage = std::move(handler);
}

} // namespace nim
