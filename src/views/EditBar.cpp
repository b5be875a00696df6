#include "views/EditBar.h"
#include "uikit/ThemeIcon.h"

#include <QAction>
#include <QFontComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace nim {

namespace {

constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 1638;

} // namespace

FontSizeBox::FontSizeBox(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setObjectName(QStringLiteral("FontSize"));
    setToolTip(tr("Font Size"));
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(m_size));
    connect(this, &QAbstractSpinBox::editingFinished, this, &FontSizeBox::confirm);
}

void FontSizeBox::showSize(int size)
{
    m_size = size;
    lineEdit()->setText(size > 0 ? QString::number(size) : QString());
}

void FontSizeBox::stepBy(int steps)
{
    const int size = std::clamp(m_size + steps, kMinFontSize, kMaxFontSize);
    showSize(size);
    emit sizeChosen(size);
}

QValidator::State FontSizeBox::validate(QString &, int &) const
{
    // Any text may be typed; it is judged when confirmed.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled FontSizeBox::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void FontSizeBox::confirm()
{
    const QString text = lineEdit()->text().trimmed();
    if (text.isEmpty() || text == QString::number(m_size))
        return;
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok) {
        showSize(m_size);
        emit sizeRefused(text);
        return;
    }
    m_size = std::clamp(size, kMinFontSize, kMaxFontSize);
    showSize(m_size);
    emit sizeChosen(m_size);
}

EditBar::EditBar(QTextEdit *editor, QWidget *parent)
    : QToolBar(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("EditBar"));
    setMovable(false);
    setIconSize(QSize(16, 16));

    connect(addButton("tbSaveClip", tr("Save Clip"), "document-save"), &QAction::triggered, this,
            &EditBar::saveRequested);
    connect(addButton("tbPrintClip", tr("Print Clip"), "document-print"), &QAction::triggered, this,
            &EditBar::printRequested);
    addSeparator();
    connect(addButton("tbUndo", tr("Undo"), "edit-undo"), &QAction::triggered, m_editor, &QTextEdit::undo);
    m_cut = addButton("tbCut", tr("Cut"), "edit-cut");
    connect(m_cut, &QAction::triggered, this, &EditBar::cutRequested);
    m_copy = addButton("tbCopyText", tr("Copy"), "edit-copy");
    connect(m_copy, &QAction::triggered, this, &EditBar::copyRequested);
    connect(addButton("tbPaste", tr("Paste"), "edit-paste"), &QAction::triggered, this, &EditBar::pasteRequested);
    addSeparator();

    // QFontComboBox lists every family the font database offers, sorted, once at creation.
    m_fontName = new QFontComboBox(this);
    m_fontName->setObjectName(QStringLiteral("FontName"));
    m_fontName->setToolTip(tr("Font Name"));
    m_fontName->setEditable(false);
    addWidget(m_fontName);
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        if (m_selectionUpdating)
            return;
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        mergeFormat(format);
        refocusEditor();
    });
    m_fontSize = new FontSizeBox(this);
    addWidget(m_fontSize);
    connect(m_fontSize, &FontSizeBox::sizeChosen, this, [this](int size) {
        if (m_selectionUpdating)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeFormat(format);
        refocusEditor();
    });
    connect(m_fontSize, &FontSizeBox::sizeRefused, this, &EditBar::fontSizeRefused);
    addSeparator();

    m_bold = addButton("tbBold", tr("Bold"), "format-text-bold", true);
    connect(m_bold, &QAction::toggled, this, [this](bool on) {
        if (m_selectionUpdating)
            return;
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    m_italic = addButton("tbItalic", tr("Italic"), "format-text-italic", true);
    connect(m_italic, &QAction::toggled, this, [this](bool on) {
        if (m_selectionUpdating)
            return;
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeFormat(format);
    });
    m_underline = addButton("tbUnderline", tr("Underline"), "format-text-underline", true);
    connect(m_underline, &QAction::toggled, this, [this](bool on) {
        if (m_selectionUpdating)
            return;
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeFormat(format);
    });
    addSeparator();
    m_left = addButton("tbLeftAlign", tr("Align Left"), "format-justify-left", true);
    m_center = addButton("tbCenterAlign", tr("Center"), "format-justify-center", true);
    m_right = addButton("tbRightAlign", tr("Align Right"), "format-justify-right", true);
    connect(m_left, &QAction::triggered, this, [this] { setAlignment(Qt::AlignLeft); });
    connect(m_center, &QAction::triggered, this, [this] { setAlignment(Qt::AlignHCenter); });
    connect(m_right, &QAction::triggered, this, [this] { setAlignment(Qt::AlignRight); });
    m_bullets = addButton("tbBullets", tr("Bullets"), "format-list-unordered", true);
    connect(m_bullets, &QAction::toggled, this, &EditBar::toggleBullets);
    addSeparator();
    connect(addButton("tbFontProps", tr("Font Properties"), "preferences-desktop-font"), &QAction::triggered, this,
            &EditBar::fontDialogRequested);
    connect(addButton("tbFullView", tr("Toggle full view"), "view-fullscreen"), &QAction::triggered, this,
            &EditBar::fullViewRequested);

    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &EditBar::followSelection);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &EditBar::followSelection);
    connect(m_editor, &QTextEdit::selectionChanged, this, &EditBar::followSelection);
    followSelection();
}

QAction *EditBar::addButton(const char *objectName, const QString &text, const char *icon, bool checkable)
{
    QAction *action = addAction(themeIcon(icon), text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setToolTip(text);
    action->setCheckable(checkable);
    return action;
}

QAction *EditBar::button(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void EditBar::followSelection()
{
    const QScopedValueRollback<bool> updating(m_selectionUpdating, true);
    const QTextCursor cursor = m_editor->textCursor();
    const QTextCharFormat format = m_editor->currentCharFormat();
    m_bold->setChecked(format.fontWeight() >= QFont::Bold);
    m_italic->setChecked(format.fontItalic());
    m_underline->setChecked(format.fontUnderline());
    m_bullets->setChecked(cursor.currentList() != nullptr);
    const QFont font = format.font();
    m_fontSize->showSize(qRound(font.pointSizeF() > 0 ? font.pointSizeF() : m_editor->font().pointSizeF()));
    const QStringList families = format.fontFamilies().toStringList();
    m_fontName->setCurrentFont(QFont(families.isEmpty() ? m_editor->font().family() : families.first()));
    const Qt::Alignment alignment = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    m_center->setChecked(alignment == Qt::AlignHCenter);
    m_right->setChecked(alignment == Qt::AlignRight);
    m_left->setChecked(!m_center->isChecked() && !m_right->isChecked());
    m_cut->setEnabled(cursor.hasSelection());
    m_copy->setEnabled(cursor.hasSelection());
}

void EditBar::mergeFormat(const QTextCharFormat &format)
{
    m_editor->mergeCurrentCharFormat(format);
}

void EditBar::setAlignment(Qt::Alignment alignment)
{
    if (m_selectionUpdating)
        return;
    m_editor->setAlignment(alignment);
    followSelection();
}

void EditBar::toggleBullets(bool on)
{
    if (m_selectionUpdating)
        return;
    QTextCursor cursor = m_editor->textCursor();
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        cursor.createList(list);
    } else {
        // Take every selected paragraph out of its list.
        QTextBlock block = m_editor->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = m_editor->document()->findBlock(cursor.selectionEnd());
        while (block.isValid()) {
            if (QTextList *list = block.textList())
                list->remove(block);
            QTextCursor blockCursor(block);
            QTextBlockFormat plain = block.blockFormat();
            plain.setIndent(0);
            blockCursor.setBlockFormat(plain);
            if (block == last)
                break;
            block = block.next();
        }
    }
    cursor.endEditBlock();
}

void EditBar::refocusEditor()
{
    if (m_editor->isVisible() && m_editor->isEnabled())
        m_editor->setFocus();
}

} // namespace nim
