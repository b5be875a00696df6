#include "tools/FindReplaceDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nim {

FindReplaceDialog::FindReplaceDialog(Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    const bool replace = mode == Mode::Replace;
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    setModal(false);

    auto *fields = new QGridLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(m_find);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("txtReplace"));
        auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
        replaceLabel->setBuddy(m_replace);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(m_replace, 1, 1);
    }
    m_wholeWord = new QCheckBox(tr("Match &whole word only"), this);
    m_wholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_matchCase->setObjectName(QStringLiteral("chkMatchCase"));
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(m_wholeWord);
    left->addWidget(m_matchCase);
    left->addStretch(1);

    auto *buttons = new QVBoxLayout;
    const auto addButton = [this, buttons](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *findNext = addButton("btnFindNext", tr("&Find Next"));
    findNext->setDefault(true);
    connect(findNext, &QPushButton::clicked, this, &FindReplaceDialog::findRequested);
    if (replace) {
        connect(addButton("btnReplace", tr("&Replace")), &QPushButton::clicked, this,
                &FindReplaceDialog::replaceRequested);
        connect(addButton("btnReplaceAll", tr("Replace &All")), &QPushButton::clicked, this,
                &FindReplaceDialog::replaceAllRequested);
    }
    connect(addButton("btnCancel", tr("Cancel")), &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    m_find->setFocus();
}

QString FindReplaceDialog::findText() const
{
    return m_find->text();
}

void FindReplaceDialog::setFindText(const QString &text)
{
    m_find->setText(text);
    m_find->selectAll();
}

QString FindReplaceDialog::replaceText() const
{
    return m_replace ? m_replace->text() : QString();
}

void FindReplaceDialog::setReplaceText(const QString &text)
{
    if (m_replace)
        m_replace->setText(text);
}

FindOptions FindReplaceDialog::options() const
{
    FindOptions options;
    options.matchCase = m_matchCase->isChecked();
    options.wholeWord = m_wholeWord->isChecked();
    return options;
}

void FindReplaceDialog::setOptions(FindOptions options)
{
    m_matchCase->setChecked(options.matchCase);
    m_wholeWord->setChecked(options.wholeWord);
}

void FindReplaceDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit closed();
}

} // namespace nim
