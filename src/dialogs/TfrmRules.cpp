#include "dialogs/TfrmRules.h"
#include "capture/RuleEngine.h"
#include "capture/RuleTable.h"
#include "dialogs/TfrmNewRule.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nim {

TfrmRules::TfrmRules(ClipStore &store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_runEditor([](TfrmNewRule &editor) { return editor.exec() == QDialog::Accepted; })
{
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(tr("Rules / Filters"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRules"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *newButton = new QPushButton(tr("New"), this);
    newButton->setObjectName(QStringLiteral("btnNew"));
    m_edit = new QPushButton(tr("Edit"), this);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);

    auto *order = new QGroupBox(tr("Order : "), this);
    order->setObjectName(QStringLiteral("grpOrder"));
    m_up = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), order);
    m_up->setObjectName(QStringLiteral("btnUp"));
    m_up->setToolTip(tr("Move the rule up: it is tried earlier"));
    m_down = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), order);
    m_down->setObjectName(QStringLiteral("btnDown"));
    m_down->setToolTip(tr("Move the rule down: it is tried later"));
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
    guard(this, [this] { m_list->addItems(RuleTable(m_store).orderedNames()); });
    const QList<QListWidgetItem *> found = m_list->findItems(select, Qt::MatchExactly);
    if (!select.isEmpty() && !found.isEmpty())
        m_list->setCurrentItem(found.first());
    else if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    updateButtons();
}

bool TfrmRules::runEditor(TfrmNewRule &editor)
{
    connect(&editor, &TfrmNewRule::categoryCreated, this, &TfrmRules::categoryCreated);
    return m_runEditor(editor);
}

void TfrmRules::newRule()
{
    guard(this, [this] {
        TfrmNewRule editor(m_store, {}, this);
        if (runEditor(editor))
            reload(editor.savedName());
    });
}

void TfrmRules::editRule()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    guard(this, [this, name = item->text()] {
        TfrmNewRule editor(m_store, name, this);
        if (runEditor(editor))
            reload(editor.savedName());
    });
}

void TfrmRules::deleteRule()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!MessageBoxes::current().question(this, windowTitle(), tr("Delete the rule \"%1\"?").arg(name),
                                          MessageBoxes::Sign::Question, true))
        return;
    const int row = m_list->currentRow();
    guard(this, [this, &name] { RuleTable(m_store).deleteRule(name); });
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
    guard(this, [this] { RuleTable(m_store).writeOrder(orderNames()); });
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
