#include "tools/ClipTransforms.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "tools/ClipPane.h"
#include "tools/TextProgress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <stdexcept>

namespace nim {

namespace {

/// The hourglass while a long step runs, also when it throws.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

/// How many runs of removed characters go between two progress reports.
constexpr qsizetype kRunsPerReport = 20'000;

} // namespace

void reformatDocument(QTextDocument &document, const std::function<void(int percent)> &progress)
{
    const QList<qsizetype> removals = reformatRemovals(document.toRawText());
    if (removals.isEmpty())
        return;
    const QPointer<QTextDocument> alive(&document);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the end backwards, whole runs at a time, so that the positions before stay valid.
    qsizetype index = removals.size() - 1;
    qsizetype sinceReport = 0;
    while (index >= 0) {
        const qsizetype end = removals[index] + 1;
        qsizetype start = removals[index];
        while (index > 0 && removals[index - 1] == start - 1)
            start = removals[--index];
        --index;
        cursor.setPosition(int(start));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (progress && ++sinceReport == kRunsPerReport) {
            sinceReport = 0;
            progress(int(100 - 100 * (index + 1) / removals.size()));
            if (!alive)
                return; // the document went away meanwhile (the program is closing)
        }
    }
    cursor.endEditBlock();
}

void changeSelectionCase(QTextCursor &cursor, CaseChange change)
{
    if (!cursor.hasSelection())
        return;
    QTextDocument *document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QString before = document->toRawText().mid(start, end - start);
    const QString after = changeCase(before, change);
    if (after == before)
        return;
    // Each piece of text in one format is written back in that format; paragraph ends are never touched.
    QTextCursor writer(document);
    writer.beginEditBlock();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to)
                continue;
            const QString piece = after.mid(from - start, to - from);
            if (piece == QStringView(before).mid(from - start, to - from))
                continue;
            writer.setPosition(from);
            writer.setPosition(to, QTextCursor::KeepAnchor);
            writer.insertText(piece, fragment.charFormat());
        }
    }
    writer.endEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
}

void changeDocumentCase(QTextDocument &document, CaseChange change)
{
    const QString converted = changeCase(document.toPlainText(), change);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(converted, QTextCharFormat());
    cursor.endEditBlock();
}

ClipTransforms::ClipTransforms(ClipPane &pane, ClipStore &store, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_store(store)
{
    // Any change of the editor's text after a reformat makes Undo an ordinary undo again.
    connect(&m_pane.textEditor(), &QTextEdit::textChanged, this, [this] {
        if (!m_changing)
            m_undoDocument = nullptr;
    });
}

QString ClipTransforms::backupPath() const
{
    return QDir(m_store.dataDirectory()).filePath(QLatin1String(kBackupFileName));
}

void ClipTransforms::writeBackup()
{
    const QByteArray content = RtfWriter::write(*m_pane.textEditor().document());
    QSaveFile file(backupPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw std::runtime_error(tr("Cannot write the file %1: %2")
                                     .arg(QDir::toNativeSeparators(backupPath()), file.errorString())
                                     .toStdString());
}

void ClipTransforms::Format1Click()
{
    const WaitCursor wait;
    QTextEdit &editor = m_pane.textEditor();
    // The editor lays a paragraph out as a whole, and one of millions of characters keeps it busy for many
    // seconds each time it is shown: a reformat that would make such a line is refused.
    const QString text = editor.document()->toRawText();
    const qsizetype joined = longestLine(text, reformatRemovals(text));
    if (joined > kLongestJoinedLine && joined > longestLine(text))
        throw std::runtime_error(tr("Reformatting would join this clip into a line of %L1 characters, more than the "
                                    "editor can show (%L2). The clip was not changed.")
                                     .arg(joined)
                                     .arg(kLongestJoinedLine)
                                     .toStdString());
    TextProgress progress(m_pane.window(), tr("Reformatting..."), editor.document()->characterCount(), 110);
    writeBackup();
    progress.setDone(10);
    m_pane.showClipTab();
    const QPointer<QTextDocument> document = editor.document();
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        reformatDocument(*document, [&progress](int percent) { progress.setDone(10 + percent); });
    }
    m_undoDocument = document;
}

void ClipTransforms::convertCase(CaseChange change)
{
    const WaitCursor wait;
    m_pane.showClipTab();
    QTextEdit &editor = m_pane.textEditor();
    // One step that cannot report its progress: the window at least says what is going on.
    const TextProgress progress(m_pane.window(), tr("Changing case..."), editor.document()->characterCount(), 0);
    QTextCursor cursor = editor.textCursor();
    if (cursor.hasSelection()) {
        changeSelectionCase(cursor, change);
        editor.setTextCursor(cursor);
    } else {
        changeDocumentCase(*editor.document(), change);
        editor.moveCursor(QTextCursor::Start);
    }
}

bool ClipTransforms::reformatUndoAvailable() const
{
    return m_undoDocument && m_undoDocument == m_pane.textEditor().document();
}

bool ClipTransforms::undoReformat()
{
    if (!reformatUndoAvailable())
        return false;
    QFile file(backupPath());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("Cannot open the file %1: %2")
                                     .arg(QDir::toNativeSeparators(backupPath()), file.errorString())
                                     .toStdString());
    const QByteArray content = file.readAll();
    file.close();
    const WaitCursor wait;
    QTextEdit &editor = m_pane.textEditor();
    // The document stays the editor's own (with its settings); only its content is replaced.
    TextBuffer::loadInto(*editor.document(), content, QTextCharFormat());
    editor.document()->setModified(true);
    editor.moveCursor(QTextCursor::Start);
    file.remove();
    m_undoDocument = nullptr;
    return true;
}

void ClipTransforms::deleteBackup()
{
    if (!m_store.dataDirectory().isEmpty())
        QFile::remove(backupPath());
}

} // namespace nim
