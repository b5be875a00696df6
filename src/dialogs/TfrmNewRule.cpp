#include "dialogs/TfrmNewRule.h"
#include "capture/RuleEngine.h"
#include "capture/RuleTable.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nim {

namespace {
constexpr int kMaxCategoryName = 38;
constexpr int kIdRole = Qt::UserRole;

int indexFromStored(const QString &text, int count)
{
    bool ok = false;
    const int index = text.toInt(&ok);
    return ok && index >= 0 && index < count ? index : 0;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QStringList translatedRuleTexts(const QStringList &texts)
{
    QStringList translated;
    for (const QString &text : texts)
        translated.append(QCoreApplication::translate(kRuleTextContext, text.toUtf8().constData()));
    return translated;
}
} // namespace

TfrmNewRule::TfrmNewRule(ClipStore &store, const QString &ruleName, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_originalName(ruleName)
    , m_runAdvanced([](TfrmSrchRepAdv &dialog) { return dialog.exec() == QDialog::Accepted; })
{
    setObjectName(QStringLiteral("frmNewRule"));
    setWindowTitle(tr("Edit Rule"));
    m_askCategoryName = [this] {
        for (;;) {
            bool ok = false;
            const QString name =
                QInputDialog::getText(this, tr("Category Edit"), tr("Category Name:"), QLineEdit::Normal, {}, &ok);
            if (!ok)
                return QString();
            if (name.size() <= kMaxCategoryName)
                return name;
            refuse(tr("Category name cannot be longer than 38 characters."));
        }
    };

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Rule Name : "), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtRuleName"));
    nameRow->addWidget(m_name);

    auto *ruleGroup = new QGroupBox(tr("Rule : "), this);
    ruleGroup->setObjectName(QStringLiteral("grpRule"));
    buildRuleGroup(ruleGroup);
    auto *actionsGroup = new QGroupBox(tr("Actions : "), this);
    actionsGroup->setObjectName(QStringLiteral("grpActions"));
    buildActionsGroup(actionsGroup);

    auto *saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName(QStringLiteral("btnSave"));
    saveButton->setDefault(true);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(ruleGroup);
    layout->addWidget(actionsGroup, 1);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &TfrmNewRule::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_trashId = setting::kTrashCat40.read(m_store);
    fillCategories();
    m_transfer->setChecked(true);
    if (!ruleName.isEmpty()) {
        if (const std::optional<Rule> rule = RuleTable(m_store).rule(ruleName))
            load(*rule);
    }
    updateEnabled();
    resize(560, 620);
}

void TfrmNewRule::buildRuleGroup(QWidget *group)
{
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < 2; ++i) {
        const QString suffix = QString::number(i + 1);
        m_field[i] = new QComboBox(group);
        m_field[i]->setObjectName(QStringLiteral("cboField") + suffix);
        m_field[i]->addItems(translatedRuleTexts(ruleFieldTexts()));
        m_operator[i] = new QComboBox(group);
        m_operator[i]->setObjectName(QStringLiteral("cboOp") + suffix);
        m_operator[i]->addItems(translatedRuleTexts(ruleOperatorTexts()));
        m_value[i] = new QLineEdit(group);
        m_value[i]->setObjectName(QStringLiteral("edtVal") + suffix);
        const int row = i * 2;
        grid->addWidget(m_field[i], row, 0);
        grid->addWidget(m_operator[i], row, 1);
        grid->addWidget(m_value[i], row, 2);
        connect(m_field[i], &QComboBox::currentIndexChanged, this, &TfrmNewRule::updateEnabled);
    }
    m_and = new QCheckBox(tr("And"), group);
    m_and->setObjectName(QStringLiteral("chkAnd"));
    m_or = new QCheckBox(tr("Or"), group);
    m_or->setObjectName(QStringLiteral("chkOr"));
    auto *logic = new QHBoxLayout;
    logic->addWidget(m_and);
    logic->addWidget(m_or);
    logic->addStretch();
    grid->addLayout(logic, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(m_and, &QCheckBox::toggled, this, &TfrmNewRule::andToggled);
    connect(m_or, &QCheckBox::toggled, this, &TfrmNewRule::orToggled);
}

void TfrmNewRule::buildActionsGroup(QWidget *group)
{
    auto *layout = new QVBoxLayout(group);
    m_ignore = new QCheckBox(tr("Ignore clip altogether."), group);
    m_ignore->setObjectName(QStringLiteral("chkIgnore"));
    m_transfer = new QCheckBox(tr("Transfer to category ..."), group);
    m_transfer->setObjectName(QStringLiteral("chkTransfer"));
    // Exactly one of the two is ticked: a matching clip is either dropped or filed.
    m_target = new QButtonGroup(group);
    m_target->setExclusive(true);
    m_target->addButton(m_ignore);
    m_target->addButton(m_transfer);
    layout->addWidget(m_ignore);
    layout->addWidget(m_transfer);

    m_categories = new QTreeWidget(group);
    m_categories->setObjectName(QStringLiteral("tvCategories"));
    m_categories->setHeaderHidden(true);
    m_categories->setSelectionMode(QAbstractItemView::SingleSelection);
    m_newCategory = new QPushButton(tr("&New Category"), group);
    m_newCategory->setObjectName(QStringLiteral("btnNewCategory"));
    auto *categoryRow = new QHBoxLayout;
    categoryRow->addSpacing(20);
    categoryRow->addWidget(m_categories, 1);
    categoryRow->addWidget(m_newCategory, 0, Qt::AlignTop);
    layout->addLayout(categoryRow, 1);

    m_prompt = new QCheckBox(tr("Prompt for comments."), group);
    m_prompt->setObjectName(QStringLiteral("chkPrompt"));
    layout->addWidget(m_prompt);

    m_replace = new QCheckBox(tr("Replace all occurences of"), group);
    m_replace->setObjectName(QStringLiteral("chkReplace"));
    m_search = new QLineEdit(group);
    m_search->setObjectName(QStringLiteral("edtSearch"));
    m_replacement = new QLineEdit(group);
    m_replacement->setObjectName(QStringLiteral("edtReplace"));
    m_expand = new QPushButton(tr(">>"), group);
    m_expand->setObjectName(QStringLiteral("btnExpand"));
    m_expand->setToolTip(tr("Expand..."));
    m_morePairs = new QLabel(group);
    m_morePairs->setObjectName(QStringLiteral("lblMorePairs"));
    auto *replaceRow = new QHBoxLayout;
    replaceRow->addWidget(m_replace);
    replaceRow->addWidget(m_search, 1);
    replaceRow->addWidget(new QLabel(tr("with"), group));
    replaceRow->addWidget(m_replacement, 1);
    replaceRow->addWidget(m_expand);
    replaceRow->addWidget(m_morePairs);
    layout->addLayout(replaceRow);

    m_paste = new QCheckBox(tr("Paste into this window:"), group);
    m_paste->setObjectName(QStringLiteral("chkPaste"));
    m_pasteWindow = new QLineEdit(group);
    m_pasteWindow->setObjectName(QStringLiteral("edtPasteWin"));
    auto *pasteRow = new QHBoxLayout;
    pasteRow->addWidget(m_paste);
    pasteRow->addWidget(m_pasteWindow, 1);
    layout->addLayout(pasteRow);

    connect(m_transfer, &QCheckBox::toggled, this, &TfrmNewRule::updateEnabled);
    connect(m_replace, &QCheckBox::toggled, this, &TfrmNewRule::updateEnabled);
    connect(m_paste, &QCheckBox::toggled, this, &TfrmNewRule::updateEnabled);
    connect(m_categories, &QTreeWidget::itemSelectionChanged, this, &TfrmNewRule::updateEnabled);
    connect(m_newCategory, &QPushButton::clicked, this, &TfrmNewRule::newCategory);
    connect(m_expand, &QPushButton::clicked, this, &TfrmNewRule::expandReplacements);
}

void TfrmNewRule::fillCategories()
{
    m_categories->clear();
    auto *top = new QTreeWidgetItem(m_categories, {QStringLiteral("Nimbrelle")});
    top->setData(0, kIdRole, qint64(0));
    QHash<qint64, QTreeWidgetItem *> items;
    items.insert(0, top);
    QList<Category> pending = m_store.categories().all();
    // Parents come before their children in most files, but not always: place what can be placed until
    // nothing changes, then put orphans directly under the top node.
    bool placed = true;
    while (!pending.isEmpty() && placed) {
        placed = false;
        for (auto it = pending.begin(); it != pending.end();) {
            if (QTreeWidgetItem *parent = items.value(it->parentId)) {
                auto *item = new QTreeWidgetItem(parent, {it->name});
                item->setData(0, kIdRole, it->id);
                items.insert(it->id, item);
                it = pending.erase(it);
                placed = true;
            } else {
                ++it;
            }
        }
    }
    for (const Category &orphan : std::as_const(pending)) {
        auto *item = new QTreeWidgetItem(top, {orphan.name});
        item->setData(0, kIdRole, orphan.id);
    }
    m_categories->expandAll();
}

void TfrmNewRule::load(const Rule &rule)
{
    m_name->setText(rule.name);
    const QString fields[2] = {rule.field1, rule.field2};
    const QString operators[2] = {rule.op1, rule.op2};
    const QString values[2] = {rule.val1, rule.val2};
    for (int i = 0; i < 2; ++i) {
        m_field[i]->setCurrentIndex(indexFromStored(fields[i], m_field[i]->count()));
        m_operator[i]->setCurrentIndex(indexFromStored(operators[i], m_operator[i]->count()));
        m_value[i]->setText(values[i]);
    }
    m_and->setChecked(rule.logic == QLatin1String("1"));
    m_or->setChecked(rule.logic == QLatin1String("2"));

    const QString folder = rule.folderName.trimmed();
    if (folder.isEmpty()) {
        m_ignore->setChecked(true);
    } else {
        m_transfer->setChecked(true);
        const qint64 id = folder.toLongLong();
        for (QTreeWidgetItemIterator it(m_categories); *it; ++it) {
            if ((*it)->data(0, kIdRole).toLongLong() == id && id != 0) {
                m_categories->setCurrentItem(*it);
                break;
            }
        }
    }
    m_prompt->setChecked(rule.prompt == QLatin1String("1"));

    const QStringList search = splitLines(rule.repSrc);
    const QStringList replacements = splitLines(rule.repNew);
    QList<ReplacementPair> pairs;
    for (qsizetype i = 0; i < search.size(); ++i)
        pairs.append({search.at(i), i < replacements.size() ? replacements.at(i) : QString()});
    m_replace->setChecked(!pairs.isEmpty());
    showPairs(pairs);

    m_paste->setChecked(!rule.pasteWin.isEmpty());
    m_pasteWindow->setText(rule.pasteWin);
}

void TfrmNewRule::updateEnabled()
{
    const bool second = m_and->isChecked() || m_or->isChecked();
    for (int i = 0; i < 2; ++i) {
        const bool conditionOn = i == 0 || second;
        const bool comparesText = m_field[i]->currentIndex() < kFirstKindField;
        m_field[i]->setEnabled(conditionOn);
        m_operator[i]->setEnabled(conditionOn && comparesText);
        m_value[i]->setEnabled(conditionOn && comparesText);
    }
    const bool transfer = m_transfer->isChecked();
    m_categories->setEnabled(transfer);
    // Trash only receives deleted clips; it never holds categories.
    const qint64 selected = selectedCategory();
    m_newCategory->setEnabled(transfer && (selected < 0 || selected != m_trashId));
    m_search->setEnabled(m_replace->isChecked());
    m_replacement->setEnabled(m_replace->isChecked());
    m_expand->setEnabled(m_replace->isChecked());
    m_pasteWindow->setEnabled(m_paste->isChecked());
}

void TfrmNewRule::andToggled(bool on)
{
    if (on)
        m_or->setChecked(false);
    updateEnabled();
}

void TfrmNewRule::orToggled(bool on)
{
    if (on)
        m_and->setChecked(false);
    updateEnabled();
}

qint64 TfrmNewRule::selectedCategory() const
{
    const QTreeWidgetItem *item = m_categories->currentItem();
    return item ? item->data(0, kIdRole).toLongLong() : -1;
}

void TfrmNewRule::newCategory()
{
    QTreeWidgetItem *parent = m_categories->currentItem();
    if (!parent)
        parent = m_categories->topLevelItem(0);
    const qint64 parentId = parent->data(0, kIdRole).toLongLong();
    if (parentId == m_trashId)
        return;
    const QString name = m_askCategoryName();
    if (name.isEmpty())
        return;
    if (name.size() > kMaxCategoryName) {
        refuse(tr("Category name cannot be longer than 38 characters."));
        return;
    }
    qint64 id = 0;
    if (!guard(this, [&] { id = m_store.categories().insertCategory(parentId, name); }))
        return;
    auto *item = new QTreeWidgetItem(parent, {name});
    item->setData(0, kIdRole, id);
    parent->setExpanded(true);
    m_categories->setCurrentItem(item);
    emit categoryCreated(id, parentId, name);
}

QList<ReplacementPair> TfrmNewRule::currentPairs() const
{
    QList<ReplacementPair> pairs;
    // The fields hold the first pair; an emptied search field takes that pair out.
    if (!m_search->text().isEmpty())
        pairs.append({m_search->text(), m_replacement->text()});
    pairs += m_extraPairs;
    return pairs;
}

void TfrmNewRule::showPairs(const QList<ReplacementPair> &pairs)
{
    m_search->setText(pairs.isEmpty() ? QString() : pairs.first().first);
    m_replacement->setText(pairs.isEmpty() ? QString() : pairs.first().second);
    m_extraPairs = pairs.mid(1);
    m_morePairs->setText(m_extraPairs.isEmpty() ? QString() : tr("+%1 more").arg(m_extraPairs.size()));
}

void TfrmNewRule::expandReplacements()
{
    TfrmSrchRepAdv dialog(currentPairs(), this);
    if (!m_runAdvanced(dialog))
        return;
    const QList<ReplacementPair> pairs = dialog.pairs();
    showPairs(pairs);
    if (!pairs.isEmpty())
        m_replace->setChecked(true);
}

std::optional<Rule> TfrmNewRule::ruleFromControls(QString &problem)
{
    Rule rule;
    rule.name = m_name->text().trimmed();
    if (rule.name.isEmpty()) {
        problem = tr("Enter a name for the rule.");
        return std::nullopt;
    }
    if (hasLineBreak(rule.name)) {
        problem = tr("A rule name cannot hold line breaks.");
        return std::nullopt;
    }
    for (const QString &other : RuleTable(m_store).orderedNames()) {
        if (other != m_originalName && other.compare(rule.name, Qt::CaseInsensitive) == 0) {
            problem = tr("There is already a rule named \"%1\".").arg(other);
            return std::nullopt;
        }
    }

    rule.field1 = QString::number(m_field[0]->currentIndex());
    rule.op1 = QString::number(m_operator[0]->currentIndex());
    rule.val1 = m_value[0]->text();
    rule.field2 = QString::number(m_field[1]->currentIndex());
    rule.op2 = QString::number(m_operator[1]->currentIndex());
    rule.val2 = m_value[1]->text();
    rule.logic = m_and->isChecked()  ? QStringLiteral("1")
                 : m_or->isChecked() ? QStringLiteral("2")
                                     : QStringLiteral("0");

    if (m_transfer->isChecked()) {
        const qint64 category = selectedCategory();
        if (category <= 0) {
            problem = tr("Choose the category the clips are transferred to.");
            return std::nullopt;
        }
        rule.folderName = QString::number(category);
    }
    rule.prompt = m_prompt->isChecked() ? QStringLiteral("1") : QStringLiteral("0");

    if (m_replace->isChecked()) {
        const QList<ReplacementPair> pairs = currentPairs();
        if (pairs.isEmpty()) {
            problem = tr("Enter the text to search for.");
            return std::nullopt;
        }
        QStringList search;
        QStringList replacements;
        for (const ReplacementPair &pair : pairs) {
            problem = replacementPairProblem(pair.first, pair.second);
            if (!problem.isEmpty())
                return std::nullopt;
            search.append(pair.first);
            replacements.append(pair.second);
        }
        rule.repSrc = joinLines(search);
        rule.repNew = joinLines(replacements);
    }

    if (m_paste->isChecked()) {
        if (m_pasteWindow->text().trimmed().isEmpty()) {
            problem = tr("Enter the title of the window to paste into.");
            return std::nullopt;
        }
        rule.pasteWin = m_pasteWindow->text();
    }
    return rule;
}

void TfrmNewRule::save()
{
    guard(this, [this] {
        QString problem;
        const std::optional<Rule> rule = ruleFromControls(problem);
        if (!rule) {
            refuse(problem);
            return;
        }
        RuleTable(m_store).saveRule(*rule, m_originalName);
        m_savedName = rule->name;
        accept();
    });
}

void TfrmNewRule::refuse(const QString &problem)
{
    MessageBoxes::current().warning(this, windowTitle(), problem);
}

} // namespace nim
