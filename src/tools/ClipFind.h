#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nim {

class ClipPane;
class FindReplaceDialog;

/// Find and replace within the clip shown in the editor, through the find dialog and the replace dialog.
/// Searches run downwards from the caret; at the end of the text the user is told "End of document
/// reached." and the caret goes back to the start, so the next search starts from the top.
class ClipFind : public QObject
{
    Q_OBJECT

public:
    /// `mainWindow` places the dialogs (15 pixels right of and 90 below its top-left corner) and owns them.
    ClipFind(ClipPane &pane, QWidget *mainWindow, QObject *parent = nullptr);
    ~ClipFind() override;

    /// Find Within Clip: shows the find dialog.
    void mnuFindInClipClick();
    /// Replace Within Clip: shows the replace dialog with the editor's selected text to find.
    void mnuReplaceClick();
    /// Find Next of either dialog: selects the next occurrence of its find text after the selection start.
    /// False when there is none (the message was shown).
    bool FindDialog1Find(FindReplaceDialog &dialog);
    /// Replace and Replace All: replaces the selection by the replacement text and finds the next occurrence;
    /// Replace All goes on to the end of the text.
    void ReplaceDialog1Replace(bool all);

    /// The dialogs, once shown (null before).
    FindReplaceDialog *findDialog() const;
    FindReplaceDialog *replaceDialog() const;
    /// True while a replace is under way; cleared when the replace dialog closes.
    bool replaceActive() const { return m_replaceActive; }

    /// Shows an information message (default: a message box over the dialog); for tests.
    void setMessageHandler(std::function<void(const QString &)> handler);

private:
    FindReplaceDialog *dialog(bool replace);
    void place(FindReplaceDialog &dialog);
    void endReached(QWidget *over);
    void replaceAll(FindReplaceDialog &dialog);

    ClipPane &m_pane;
    QPointer<QWidget> m_mainWindow;
    QPointer<FindReplaceDialog> m_findDialog;
    QPointer<FindReplaceDialog> m_replaceDialog;
    bool m_replaceActive = false;
    std::function<void(const QString &)> m_showMessage;
};

} // namespace nim
