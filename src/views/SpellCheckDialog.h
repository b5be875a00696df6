#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace nim {

class SpellChecker;

/// Walks through the misspelt words of an editor one by one: each is selected in the editor and shown with
/// suggestions; the user ignores it (once or for the session) or replaces it (here or everywhere). The
/// dialog closes itself (accepted) after the last word; Close ends early (rejected).
class SpellCheckDialog : public QDialog
{
    Q_OBJECT

public:
    SpellCheckDialog(QTextEdit &editor, SpellChecker &checker, QWidget *parent = nullptr);

    /// Looks for the first misspelt word from the start; false when there is none.
    bool start();
    /// The misspelt word shown; empty when finished.
    QString word() const { return m_word; }
    /// The suggestions for it, best first.
    QStringList suggestions() const { return m_suggestions; }
    /// True once every word has been dealt with.
    bool isFinished() const { return m_finished; }

    /// Leaves this occurrence and goes on.
    void ignore();
    /// Leaves the word everywhere for the rest of the session and goes on.
    void ignoreAll();
    /// Adds the word to the user's own words and goes on.
    void addToDictionary();
    /// Replaces this occurrence and goes on.
    void replace(const QString &with);
    /// Replaces every occurrence of the word in the text and goes on.
    void replaceAll(const QString &with);

private:
    /// Finds and shows the next misspelt word at or after m_position; finishes when there is none.
    void findNext();
    QString replacement() const;

    QTextEdit &m_editor;
    SpellChecker &m_checker;
    QLabel *m_wordLabel = nullptr;
    QLineEdit *m_changeTo = nullptr;
    QListWidget *m_suggestionList = nullptr;
    QString m_word;
    QStringList m_suggestions;
    int m_wordStart = 0;
    int m_position = 0;
    bool m_finished = false;
};

} // namespace nim
