#include "views/SpellCheckDialog.h"
#include "views/SpellChecker.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nim {

SpellCheckDialog::SpellCheckDialog(QTextEdit &editor, SpellChecker &checker, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
    , m_checker(checker)
{
    setObjectName(QStringLiteral("frmSpellCheck"));
    setWindowTitle(tr("Spell Check"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Not in dictionary:"), this), 0, 0);
    m_wordLabel = new QLabel(this);
    m_wordLabel->setObjectName(QStringLiteral("lblWord"));
    QFont bold = m_wordLabel->font();
    bold.setBold(true);
    m_wordLabel->setFont(bold);
    grid->addWidget(m_wordLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Change &to:"), this), 1, 0);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("edtChangeTo"));
    grid->addWidget(m_changeTo, 1, 1);
    grid->addWidget(new QLabel(tr("&Suggestions:"), this), 2, 0, Qt::AlignTop);
    m_suggestionList = new QListWidget(this);
    m_suggestionList->setObjectName(QStringLiteral("lstSuggestions"));
    grid->addWidget(m_suggestionList, 2, 1);
    connect(m_suggestionList, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);

    auto *buttons = new QVBoxLayout;
    const auto addButton = [this, buttons](const char *name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    connect(addButton("btnIgnore", tr("&Ignore")), &QPushButton::clicked, this, &SpellCheckDialog::ignore);
    connect(addButton("btnIgnoreAll", tr("I&gnore All")), &QPushButton::clicked, this, &SpellCheckDialog::ignoreAll);
    connect(addButton("btnAdd", tr("&Add to Dictionary")), &QPushButton::clicked, this,
            &SpellCheckDialog::addToDictionary);
    QPushButton *change = addButton("btnChange", tr("&Change"));
    change->setDefault(true);
    connect(change, &QPushButton::clicked, this, [this] { replace(replacement()); });
    connect(addButton("btnChangeAll", tr("Change A&ll")), &QPushButton::clicked, this,
            [this] { replaceAll(replacement()); });
    buttons->addStretch();
    connect(addButton("btnClose", tr("Close")), &QPushButton::clicked, this, &QDialog::reject);
    grid->addLayout(buttons, 0, 2, 3, 1);
}

bool SpellCheckDialog::start()
{
    m_position = 0;
    m_finished = false;
    findNext();
    return !m_finished;
}

QString SpellCheckDialog::replacement() const
{
    return m_changeTo->text();
}

void SpellCheckDialog::findNext()
{
    QTextDocument *document = m_editor.document();
    for (QTextBlock block = document->findBlock(m_position); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int offset = std::max(0, m_position - block.position());
        for (const SpellChecker::WordRange &range : SpellChecker::words(text)) {
            if (range.start < offset)
                continue;
            const QString word = text.mid(range.start, range.length);
            if (m_checker.isCorrect(word))
                continue;
            m_word = word;
            m_wordStart = block.position() + range.start;
            m_position = m_wordStart;
            m_suggestions = m_checker.suggestions(word);
            QTextCursor cursor(document);
            cursor.setPosition(m_wordStart);
            cursor.setPosition(m_wordStart + range.length, QTextCursor::KeepAnchor);
            m_editor.setTextCursor(cursor);
            m_editor.ensureCursorVisible();
            m_wordLabel->setText(word);
            m_suggestionList->clear();
            m_suggestionList->addItems(m_suggestions);
            m_changeTo->setText(m_suggestions.isEmpty() ? word : m_suggestions.first());
            if (!m_suggestions.isEmpty())
                m_suggestionList->setCurrentRow(0);
            return;
        }
    }
    m_word.clear();
    m_suggestions.clear();
    m_finished = true;
    accept();
}

void SpellCheckDialog::ignore()
{
    if (m_finished)
        return;
    m_position = m_wordStart + int(m_word.size());
    findNext();
}

void SpellCheckDialog::ignoreAll()
{
    if (m_finished)
        return;
    m_checker.ignore(m_word);
    findNext();
}

void SpellCheckDialog::addToDictionary()
{
    if (m_finished)
        return;
    m_checker.addWord(m_word);
    findNext();
}

void SpellCheckDialog::replace(const QString &with)
{
    if (m_finished)
        return;
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(m_wordStart);
    cursor.setPosition(m_wordStart + int(m_word.size()), QTextCursor::KeepAnchor);
    cursor.insertText(with);
    m_position = m_wordStart + int(with.size());
    findNext();
}

void SpellCheckDialog::replaceAll(const QString &with)
{
    if (m_finished)
        return;
    QTextDocument *document = m_editor.document();
    QTextCursor edit(document);
    const int shift = int(with.size() - m_word.size());
    int before = 0; // occurrences replaced before the current one
    edit.beginEditBlock();
    // Whole words only, the same case, from the end so that earlier positions stay valid.
    for (QTextBlock block = document->lastBlock(); block.isValid(); block = block.previous()) {
        const QString text = block.text();
        const QList<SpellChecker::WordRange> ranges = SpellChecker::words(text);
        for (auto range = ranges.crbegin(); range != ranges.crend(); ++range) {
            if (QStringView(text).mid(range->start, range->length) != m_word)
                continue;
            if (block.position() + range->start < m_wordStart)
                ++before;
            edit.setPosition(block.position() + range->start);
            edit.setPosition(block.position() + range->start + range->length, QTextCursor::KeepAnchor);
            edit.insertText(with);
        }
    }
    edit.endEditBlock();
    // Everything before the current word was checked already; the replacements there are accepted too.
    m_wordStart += before * shift;
    m_position = m_wordStart + int(with.size());
    findNext();
}

} // namespace nim
