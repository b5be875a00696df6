#pragma once

#include <QAbstractSpinBox>
#include <QToolBar>

class QAction;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;

namespace nim {

/// The font size box of the editor toolbar: an integer with up-down buttons. Text that is no integer is
/// not taken; the box reports it and shows the previous size again.
class FontSizeBox : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit FontSizeBox(QWidget *parent = nullptr);

    /// The size shown.
    int size() const { return m_size; }
    /// Shows a size without reporting it.
    void showSize(int size);
    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    /// The user chose a size (typed and confirmed, or stepped).
    void sizeChosen(int size);
    /// The user confirmed text that is no integer size.
    void sizeRefused(const QString &text);

protected:
    StepEnabled stepEnabled() const override;

private:
    void confirm();

    int m_size = 8;
};

/// The editor toolbar ("EditBar"): acts on one rich-text editor and follows its selection.
class EditBar : public QToolBar
{
    Q_OBJECT

public:
    EditBar(QTextEdit *editor, QWidget *parent = nullptr);

    /// Brings the buttons in line with the editor's selection; the buttons' own changes do not act meanwhile.
    void followSelection();
    /// The font name box.
    QFontComboBox *fontNameBox() const { return m_fontName; }
    /// The font size box.
    FontSizeBox *fontSizeBox() const { return m_fontSize; }
    /// The toolbar button of a command by its object name ("tbBold", ...).
    QAction *button(const QString &objectName) const;

signals:
    void saveRequested();
    void printRequested();
    void cutRequested();
    void copyRequested();
    void pasteRequested();
    void fontDialogRequested();
    void fullViewRequested();
    /// A font size that is not an integer was entered.
    void fontSizeRefused(const QString &text);

private:
    QAction *addButton(const char *objectName, const QString &text, const char *icon, bool checkable = false);
    void mergeFormat(const QTextCharFormat &format);
    void setAlignment(Qt::Alignment alignment);
    void toggleBullets(bool on);
    void refocusEditor();

    QTextEdit *m_editor;
    QFontComboBox *m_fontName = nullptr;
    FontSizeBox *m_fontSize = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_bold = nullptr;
    QAction *m_italic = nullptr;
    QAction *m_underline = nullptr;
    QAction *m_left = nullptr;
    QAction *m_center = nullptr;
    QAction *m_right = nullptr;
    QAction *m_bullets = nullptr;
    bool m_selectionUpdating = false;
};

} // namespace nim
