#pragma once

#include "tools/TextTransforms.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace nim {

class ClipPane;
class ClipStore;

/// Removes what reformatting removes from `document` (reformatRemovals() of its text), keeping the format of
/// every character that stays; one step for the document's undo. `progress` hears now and then how far it
/// got, in percent.
void reformatDocument(QTextDocument &document, const std::function<void(int percent)> &progress = {});
/// Converts the selected text of `cursor`, keeping each character's format, and leaves the converted text
/// selected. Nothing happens without a selection.
void changeSelectionCase(QTextCursor &cursor, CaseChange change);
/// Replaces the whole text of `document` by itself converted, as plain text without formats.
void changeDocumentCase(QTextDocument &document, CaseChange change);

/// The text transforms of the clip editor: reformat (with its undo copy "bak.tmp" in the data directory)
/// and the four case conversions. They change the editor only; the clip is saved as any edit is.
class ClipTransforms : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kBackupFileName = "bak.tmp";
    /// The longest line a reformat may make by joining lines.
    static constexpr qsizetype kLongestJoinedLine = 500'000;

    ClipTransforms(ClipPane &pane, ClipStore &store, QObject *parent = nullptr);

    /// Reformat: saves the editor's content to "bak.tmp" (a file that cannot be written stops here with an
    /// error and the editor unchanged), then shrinks runs of blanks to one and joins each line that ends
    /// before a blank to the next one. Throws, changing nothing, when the joined lines would make a line
    /// longer than kLongestJoinedLine (and longer than the longest one before).
    void Format1Click();
    void UpperCase2Click() { convertCase(CaseChange::Upper); }
    void LowerCase2Click() { convertCase(CaseChange::Lower); }
    void MixedCase2Click() { convertCase(CaseChange::Mixed); }
    void ToggleCase1Click() { convertCase(CaseChange::Toggle); }

    /// True from the end of a reformat until the editor's text changes or another clip is shown.
    bool reformatUndoAvailable() const;
    /// Undo after a reformat: puts the content saved in "bak.tmp" back into the editor and deletes the file.
    /// False (nothing done) when no reformat can be undone; throws when the file cannot be read.
    bool undoReformat();
    /// Deletes "bak.tmp" when it exists (at shut-down).
    void deleteBackup();
    /// The path of "bak.tmp" in the current data directory.
    QString backupPath() const;

private:
    void convertCase(CaseChange change);
    void writeBackup();

    ClipPane &m_pane;
    ClipStore &m_store;
    /// The document a reformat can be undone in; null when none can.
    QPointer<QTextDocument> m_undoDocument;
    bool m_changing = false;
};

} // namespace nim
