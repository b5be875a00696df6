#pragma once

#include "tools/TextTransforms.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace nim {

/// The find dialog and the replace dialog of the clip editor, made of Qt's own widgets in the shape of the
/// desktop's standard ones: a find text, "whole word" and "match case" boxes, and Find Next; the replace
/// dialog adds the replacement text, Replace and Replace All. Searching goes downwards only. Modeless: it
/// stays open while the user works, and keeps its texts and options for the run.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Find,
        Replace
    };

    explicit FindReplaceDialog(Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    QString findText() const;
    void setFindText(const QString &text);
    QString replaceText() const;
    void setReplaceText(const QString &text);
    FindOptions options() const;
    void setOptions(FindOptions options);

signals:
    /// "Find Next" was pressed.
    void findRequested();
    /// "Replace" was pressed.
    void replaceRequested();
    /// "Replace All" was pressed.
    void replaceAllRequested();
    /// The dialog was closed.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Mode m_mode;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_matchCase = nullptr;
};

} // namespace nim
