#include "dialogs/TfrmRules.h"
#include "capture/RuleEngine.h"
#include "capture/RuleTable.h"
#include "dialogs/TfrmNewRule.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nim {

TfrmRules::TfrmRules(ClipStore &store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_runEditor([](TfrmNewRule &editor) { return editor.exec() == QDialog::Accepted; })
    , m_confirmDelete([this](const QString &name) {
        return QMessageBox::question(this, windowTitle(), QStringLiteral("Delete the rule \"%1\"?").arg(name)) ==
               QMessageBox::Yes;
    })
    , m_showError([this](const QString &message) { QMessageBox::warning(this, windowTitle(), message); })
{
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(QStringLiteral("Rules / Filters"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRules"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *newButton = new QPushButton(QStringLiteral("New"), this);
    newButton->setObjectName(QStringLiteral("btnNew"));
    m_edit = new QPushButton(QStringLiteral("Edit"), this);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_delete = new QPushButton(QStringLiteral("Delete"), this);
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);

    auto *order = new QGroupBox(QStringLiteral("Order : "), this);
    order->setObjectName(QStringLiteral("grpOrder"));
    m_up = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), order);
    m_up->setObjectName(QStringLiteral("btnUp"));
    m_up->setToolTip(QStringLiteral("Move the rule up: it is tried earlier"));
    m_down = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), order);
    m_down->setObjectName(QStringLiteral("btnDown"));
    m_down->setToolTip(QStringLiteral("Move the rule down: it is tried later"));
    auto *orderLayout = new QHBoxLayout(order);
    orderLayout->addWidget(m_up);
    orderLayout->addWidget(m_down);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addWidget(order);
    buttons->addStretch();
    buttons->addWidget(ok);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &TfrmRules::newRule);
    connect(m_edit, &QPushButton::clicked, this, &TfrmRules::editRule);
    connect(m_delete, &QPushButton::clicked, this, &TfrmRules::deleteRule);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TfrmRules::editRule);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfrmRules::updateButtons);
    connect(m_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    resize(380, 300);
    reload({});
    // The list is the order the rules are tried in: names without a rule drop out, and rules that the
    // order did not name join at the end.
    if (orderNames() != splitLines(setting::kRuleSeq.read(m_store)))
        storeOrder();
}

void TfrmRules::reload(const QString &select)
{
    m_list->clear();
    try {
        m_list->addItems(RuleTable(m_store).orderedNames());
    } catch (const DbError &error) {
        m_showError(error.message());
    }
    const QList<QListWidgetItem *> found = m_list->findItems(select, Qt::MatchExactly);
    if (!select.isEmpty() && !found.isEmpty())
        m_list->setCurrentItem(found.first());
    else if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    updateButtons();
}

bool TfrmRules::runEditor(TfrmNewRule &editor)
{
    editor.setErrorHandler(m_showError);
    connect(&editor, &TfrmNewRule::categoryCreated, this, &TfrmRules::categoryCreated);
    return m_runEditor(editor);
}

void TfrmRules::newRule()
{
    TfrmNewRule editor(m_store, {}, this);
    if (runEditor(editor))
        reload(editor.savedName());
}

void TfrmRules::editRule()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    TfrmNewRule editor(m_store, item->text(), this);
    if (runEditor(editor))
        reload(editor.savedName());
}

void TfrmRules::deleteRule()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!m_confirmDelete(name))
        return;
    const int row = m_list->currentRow();
    try {
        RuleTable(m_store).deleteRule(name);
    } catch (const DbError &error) {
        m_showError(error.message());
    }
    reload({});
    if (m_list->count() > 0)
        m_list->setCurrentRow(qMin(row, m_list->count() - 1));
}

void TfrmRules::move(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentRow(target);
    storeOrder();
}

QStringList TfrmRules::orderNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    return names;
}

void TfrmRules::storeOrder()
{
    try {
        RuleTable(m_store).writeOrder(orderNames());
    } catch (const DbError &error) {
        m_showError(error.message());
    }
}

void TfrmRules::updateButtons()
{
    const int row = m_list->currentRow();
    m_edit->setEnabled(row >= 0);
    m_delete->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < m_list->count() - 1);
}

} // namespace nim
