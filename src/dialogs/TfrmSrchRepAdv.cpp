#include "dialogs/TfrmSrchRepAdv.h"
#include "capture/RegexReplace.h"
#include "uikit/MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nim {

namespace {
bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
} // namespace

QString replacementPairProblem(const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return TfrmSrchRepAdv::tr("Enter the text to search for.");
    if (hasLineBreak(search) || hasLineBreak(replacement))
        return TfrmSrchRepAdv::tr("Search and replacement texts cannot hold line breaks; write \\n in the "
                                  "replacement for a line break.");
    if (const std::optional<RegexError> error = checkPattern(search))
        return error->message() + QLatin1Char('.');
    return {};
}

TfrmSrchRepAdv::TfrmSrchRepAdv(const QList<ReplacementPair> &pairs, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSrchRepAdv"));
    setWindowTitle(tr("Advanced String Replacement"));

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Search for:"), this), 0, 0);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("edtSearch"));
    fields->addWidget(m_search, 1, 0);
    fields->addWidget(new QLabel(tr("Replace with:"), this), 0, 1);
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("edtReplace"));
    fields->addWidget(m_replace, 1, 1);

    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("btnAdd"));
    // Enter in the fields adds the pair; leaving the dialog takes an explicit Save.
    m_add->setDefault(true);
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    m_edit = new QPushButton(tr("Edit"), this);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_edit);
    buttons->addStretch();

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvPairs"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Search for:"), tr("Replace with:")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    for (const ReplacementPair &pair : pairs)
        new QTreeWidgetItem(m_list, {pair.first, pair.second});

    auto *hint = new QLabel(tr("Add search strings to the list on the left with corresponding replacement "
                               "strings to the list on the right.  Search strings can contain regular "
                               "expressions."),
                            this);
    hint->setWordWrap(true);

    auto *save = new QPushButton(tr("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(save);
    closeButtons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_list);
    layout->addWidget(hint);
    layout->addLayout(closeButtons);

    connect(m_add, &QPushButton::clicked, this, &TfrmSrchRepAdv::addPair);
    connect(m_edit, &QPushButton::clicked, this, &TfrmSrchRepAdv::editPair);
    connect(m_delete, &QPushButton::clicked, this, &TfrmSrchRepAdv::deletePair);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TfrmSrchRepAdv::selectionChanged);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
    updateButtons();
}

QList<ReplacementPair> TfrmSrchRepAdv::pairs() const
{
    QList<ReplacementPair> result;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_list->topLevelItem(i);
        result.append({item->text(0), item->text(1)});
    }
    return result;
}

bool TfrmSrchRepAdv::fieldsValid()
{
    const QString problem = replacementPairProblem(m_search->text(), m_replace->text());
    if (problem.isEmpty())
        return true;
    MessageBoxes::current().warning(this, windowTitle(), problem);
    m_search->setFocus();
    return false;
}

void TfrmSrchRepAdv::addPair()
{
    if (!fieldsValid())
        return;
    auto *item = new QTreeWidgetItem(m_list, {m_search->text(), m_replace->text()});
    m_list->setCurrentItem(item);
    m_search->clear();
    m_replace->clear();
    m_search->setFocus();
    updateButtons();
}

void TfrmSrchRepAdv::editPair()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !fieldsValid())
        return;
    item->setText(0, m_search->text());
    item->setText(1, m_replace->text());
}

void TfrmSrchRepAdv::deletePair()
{
    delete m_list->currentItem();
    updateButtons();
}

void TfrmSrchRepAdv::selectionChanged()
{
    // The selected pair goes into the fields, where Edit takes the changes back into the list.
    if (QTreeWidgetItem *item = m_list->currentItem()) {
        m_search->setText(item->text(0));
        m_replace->setText(item->text(1));
    }
    updateButtons();
}

void TfrmSrchRepAdv::updateButtons()
{
    const bool selected = m_list->currentItem() != nullptr;
    m_delete->setEnabled(selected);
    m_edit->setEnabled(selected);
}

} // namespace nim
