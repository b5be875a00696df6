#include "capture/RuleTable.h"
#include "dialogs/TfrmNewRule.h"
#include "dialogs/TfrmRules.h"
#include "dialogs/TfrmSrchRepAdv.h"
#include "support/FakeMessageBoxes.h"
#include "support/TempStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace nim;

namespace {

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

void click(QWidget *dialog, const char *button)
{
    QPushButton *widget = child<QPushButton>(dialog, button);
    QVERIFY2(widget->isEnabled(), button);
    widget->click();
}

void type(QWidget *dialog, const char *field, const QString &text)
{
    child<QLineEdit>(dialog, field)->setText(text);
}

void tick(QWidget *dialog, const char *box, bool on = true)
{
    child<QCheckBox>(dialog, box)->setChecked(on);
}

void chooseCategory(QWidget *dialog, const QString &name)
{
    auto *tree = child<QTreeWidget>(dialog, "tvCategories");
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    tree->setCurrentItem(found.first());
}

} // namespace

/// The rule editor dialogs, driven through their widgets against a real store.
class TestRuleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newRuleStoresItsForm();
    void editRuleKeepsRuleSeqInStep();
    void refusals_data();
    void refusals();
    void exclusiveTickBoxes();
    void newCategoryUnderSelectedNode();
    void advancedListKeepsPairsInStep();
    void rulesListOrderAndDelete();

private:
    QString column(const QString &name, const QString &column)
    {
        return m_temp->scalar(QStringLiteral("SELECT %1 FROM RULES WHERE Name = '%2'").arg(column, name));
    }
    QString ruleSeq() { return m_temp->store.ReadSetting(QStringLiteral("RuleSeq")); }
    /// A rule "name" that tests the window for "term" and files into Work.
    void fillSimpleRule(TfrmNewRule &dialog, const QString &name)
    {
        type(&dialog, "edtRuleName", name);
        child<QComboBox>(&dialog, "cboField1")->setCurrentIndex(1);
        type(&dialog, "edtVal1", QStringLiteral("term"));
        chooseCategory(&dialog, QStringLiteral("Work"));
    }

    std::unique_ptr<test::TempStore> m_temp;
    qint64 m_work = 0;
    qint64 m_sub = 0;
    qint64 m_trash = 0;
    FakeMessageBoxes m_boxes;
};

void TestRuleDialogs::init()
{
    m_temp = std::make_unique<test::TempStore>();
    m_trash = m_temp->store.categories().insertCategory(0, QStringLiteral("Trash"));
    m_temp->store.WriteSetting(QStringLiteral("TrashCat40"), QString::number(m_trash));
    m_temp->store.categories().insertCategory(0, QStringLiteral("Nimbrelle"));
    m_work = m_temp->store.categories().insertCategory(0, QStringLiteral("Work"));
    m_sub = m_temp->store.categories().insertCategory(m_work, QStringLiteral("Projects"));
    m_boxes.clear();
}

void TestRuleDialogs::cleanup()
{
    m_temp.reset();
}

void TestRuleDialogs::newRuleStoresItsForm()
{
    TfrmNewRule dialog(m_temp->store);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Rule"));
    QVERIFY(child<QCheckBox>(&dialog, "chkTransfer")->isChecked());
    QCOMPARE(child<QPushButton>(&dialog, "btnExpand")->toolTip(), QStringLiteral("Expand..."));
    QVERIFY(!child<QComboBox>(&dialog, "cboField2")->isEnabled());

    type(&dialog, "edtRuleName", QStringLiteral("  Browser  "));
    child<QComboBox>(&dialog, "cboField1")->setCurrentIndex(1);
    child<QComboBox>(&dialog, "cboOp1")->setCurrentIndex(0);
    type(&dialog, "edtVal1", QStringLiteral("firefox"));
    tick(&dialog, "chkAnd");
    QVERIFY(child<QComboBox>(&dialog, "cboField2")->isEnabled());
    child<QComboBox>(&dialog, "cboField2")->setCurrentIndex(2);
    child<QComboBox>(&dialog, "cboOp2")->setCurrentIndex(1);
    type(&dialog, "edtVal2", QStringLiteral("example.com"));
    chooseCategory(&dialog, QStringLiteral("Projects"));
    tick(&dialog, "chkPrompt");
    tick(&dialog, "chkReplace");
    type(&dialog, "edtSearch", QStringLiteral("(\\w+)@"));
    type(&dialog, "edtReplace", QStringLiteral("$1 at "));
    tick(&dialog, "chkPaste");
    type(&dialog, "edtPasteWin", QStringLiteral("Notes - Editor"));
    click(&dialog, "btnSave");

    QCOMPARE(m_boxes.texts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString name = QStringLiteral("Browser");
    const QStringList expected = {"1",           "0",
                                  "firefox",     "2",
                                  "1",           "example.com",
                                  "1",           QString::number(m_sub),
                                  "1",           "Notes - Editor",
                                  "(\\w+)@\r\n", "$1 at \r\n"};
    const QStringList columns = {"Field1", "Op1",        "Val1",   "Field2",   "Op2",    "Val2",
                                 "Logic",  "FolderName", "Prompt", "PasteWin", "RepSrc", "RepNew"};
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(column(name, columns.at(i)), expected.at(i));
    QCOMPARE(ruleSeq(), QStringLiteral("Browser\r\n"));

    // The editor shows the stored rule as it was entered.
    TfrmNewRule again(m_temp->store, name);
    QCOMPARE(child<QComboBox>(&again, "cboOp2")->currentIndex(), 1);
    QVERIFY(child<QCheckBox>(&again, "chkAnd")->isChecked());
    QCOMPARE(child<QTreeWidget>(&again, "tvCategories")->currentItem()->text(0), QStringLiteral("Projects"));
    QCOMPARE(child<QLineEdit>(&again, "edtReplace")->text(), QStringLiteral("$1 at "));
    QCOMPARE(child<QLineEdit>(&again, "edtPasteWin")->text(), QStringLiteral("Notes - Editor"));
}

void TestRuleDialogs::editRuleKeepsRuleSeqInStep()
{
    for (const QString &name : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}) {
        TfrmNewRule dialog(m_temp->store);
        fillSimpleRule(dialog, name);
        click(&dialog, "btnSave");
    }
    QCOMPARE(ruleSeq(), QStringLiteral("one\r\ntwo\r\nthree\r\n"));

    TfrmNewRule dialog(m_temp->store, QStringLiteral("two"));
    type(&dialog, "edtRuleName", QStringLiteral("second"));
    tick(&dialog, "chkIgnore");
    tick(&dialog, "chkPaste", false);
    click(&dialog, "btnSave");
    QCOMPARE(ruleSeq(), QStringLiteral("one\r\nsecond\r\nthree\r\n"));
    QCOMPARE(m_temp->count(QStringLiteral("SELECT COUNT(*) FROM RULES")), 3);
    QCOMPARE(column(QStringLiteral("second"), QStringLiteral("FolderName")), QString());
    QCOMPARE(column(QStringLiteral("second"), QStringLiteral("Val1")), QStringLiteral("term"));
    QCOMPARE(column(QStringLiteral("second"), QStringLiteral("RepSrc")), QString());
}

void TestRuleDialogs::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("chooseCategory");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty name") << "   " << false << "" << true << false << "name";
    QTest::newRow("name taken, other case") << "EXISTING" << false << "" << true << false << "already";
    QTest::newRow("no category chosen") << "r" << false << "" << false << false << "category";
    QTest::newRow("invalid pattern") << "r" << true << "a(b" << true << false
                                     << "missing closing parenthesis at offset 3";
    QTest::newRow("replace without search text") << "r" << true << "" << true << false << "search";
    QTest::newRow("paste without title") << "r" << false << "" << true << true << "title";
}

void TestRuleDialogs::refusals()
{
    QFETCH(QString, name);
    QFETCH(bool, replace);
    QFETCH(QString, search);
    QFETCH(bool, chooseCategory);
    QFETCH(bool, paste);
    QFETCH(QString, message);

    {
        TfrmNewRule existing(m_temp->store);
        fillSimpleRule(existing, QStringLiteral("existing"));
        click(&existing, "btnSave");
    }
    TfrmNewRule dialog(m_temp->store);
    type(&dialog, "edtRuleName", name);
    if (chooseCategory)
        ::chooseCategory(&dialog, QStringLiteral("Work"));
    tick(&dialog, "chkReplace", replace);
    type(&dialog, "edtSearch", search);
    tick(&dialog, "chkPaste", paste);
    click(&dialog, "btnSave");

    QCOMPARE(m_boxes.texts().size(), 1);
    QVERIFY2(m_boxes.texts().first().contains(message, Qt::CaseInsensitive), qPrintable(m_boxes.texts().first()));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_temp->count(QStringLiteral("SELECT COUNT(*) FROM RULES")), 1);
    QCOMPARE(ruleSeq(), QStringLiteral("existing\r\n"));
}

void TestRuleDialogs::exclusiveTickBoxes()
{
    TfrmNewRule dialog(m_temp->store);
    auto *andBox = child<QCheckBox>(&dialog, "chkAnd");
    auto *orBox = child<QCheckBox>(&dialog, "chkOr");
    andBox->setChecked(true);
    orBox->setChecked(true);
    QVERIFY(!andBox->isChecked());
    orBox->setChecked(false);
    QVERIFY(!andBox->isChecked() && !orBox->isChecked());

    auto *ignore = child<QCheckBox>(&dialog, "chkIgnore");
    auto *transfer = child<QCheckBox>(&dialog, "chkTransfer");
    ignore->click();
    QVERIFY(ignore->isChecked() && !transfer->isChecked());
    QVERIFY(!child<QTreeWidget>(&dialog, "tvCategories")->isEnabled());
    ignore->click(); // one of the two always stays ticked
    QVERIFY(ignore->isChecked());
    transfer->click();
    QVERIFY(transfer->isChecked() && !ignore->isChecked());

    // Type tests have no operator and value.
    child<QComboBox>(&dialog, "cboField1")->setCurrentIndex(6);
    QVERIFY(!child<QComboBox>(&dialog, "cboOp1")->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "edtVal1")->isEnabled());
}

void TestRuleDialogs::newCategoryUnderSelectedNode()
{
    TfrmNewRule dialog(m_temp->store);
    QString nextName = QStringLiteral("Snippets");
    dialog.setCategoryNameAsker([&nextName] { return nextName; });
    QSignalSpy created(&dialog, &TfrmNewRule::categoryCreated);

    chooseCategory(&dialog, QStringLiteral("Work"));
    click(&dialog, "btnNewCategory");
    QCOMPARE(created.size(), 1);
    const qint64 id = created.first().at(0).toLongLong();
    QCOMPARE(m_temp->store.categories().category(id)->parentId, m_work);
    QCOMPARE(m_temp->store.categories().category(id)->name, QStringLiteral("Snippets"));
    // The new category is selected, so saving files into it.
    fillSimpleRule(dialog, QStringLiteral("r"));
    chooseCategory(&dialog, QStringLiteral("Snippets"));
    click(&dialog, "btnSave");
    QCOMPARE(column(QStringLiteral("r"), QStringLiteral("FolderName")), QString::number(id));

    TfrmNewRule other(m_temp->store);
    other.setCategoryNameAsker([&nextName] { return nextName; });
    chooseCategory(&other, QStringLiteral("Trash"));
    QVERIFY(!child<QPushButton>(&other, "btnNewCategory")->isEnabled());
    nextName.clear(); // no name given: nothing is created
    chooseCategory(&other, QStringLiteral("Nimbrelle"));
    child<QPushButton>(&other, "btnNewCategory")->click();
    QCOMPARE(m_temp->store.categories().all().size(), 5);
}

void TestRuleDialogs::advancedListKeepsPairsInStep()
{
    TfrmNewRule dialog(m_temp->store);
    fillSimpleRule(dialog, QStringLiteral("r"));
    tick(&dialog, "chkReplace");
    type(&dialog, "edtSearch", QStringLiteral("a"));
    type(&dialog, "edtReplace", QStringLiteral("b"));

    QList<ReplacementPair> opened;
    QString selectedSearch;
    dialog.setAdvancedRunner([&](TfrmSrchRepAdv &advanced) {
        opened = advanced.pairs();
        type(&advanced, "edtSearch", QStringLiteral("b"));
        type(&advanced, "edtReplace", QString());
        click(&advanced, "btnAdd");
        type(&advanced, "edtSearch", QStringLiteral("[x"));
        click(&advanced, "btnAdd"); // refused: not a valid pattern
        type(&advanced, "edtSearch", QStringLiteral("c+"));
        type(&advanced, "edtReplace", QStringLiteral("\\n"));
        click(&advanced, "btnAdd");
        // Select the first pair, change its replacement and take it back with Edit.
        auto *list = child<QTreeWidget>(&advanced, "lvPairs");
        list->setCurrentItem(list->topLevelItem(0));
        selectedSearch = child<QLineEdit>(&advanced, "edtSearch")->text();
        type(&advanced, "edtReplace", QStringLiteral("B"));
        click(&advanced, "btnEdit");
        click(&advanced, "btnSave");
        return advanced.result() == QDialog::Accepted;
    });
    click(&dialog, "btnExpand");

    QCOMPARE(opened, QList<ReplacementPair>({{"a", "b"}}));
    QCOMPARE(selectedSearch, QStringLiteral("a"));
    QCOMPARE(m_boxes.texts().size(), 1);
    QVERIFY2(m_boxes.texts().first().contains(QLatin1String("[x")), qPrintable(m_boxes.texts().first()));
    QCOMPARE(m_boxes.boxes().first().title, QStringLiteral("Advanced String Replacement"));
    QCOMPARE(child<QLineEdit>(&dialog, "edtSearch")->text(), QStringLiteral("a"));
    QCOMPARE(child<QLineEdit>(&dialog, "edtReplace")->text(), QStringLiteral("B"));
    QCOMPARE(child<QLabel>(&dialog, "lblMorePairs")->text(), QStringLiteral("+2 more"));
    click(&dialog, "btnSave");

    // An empty replacement still has its line, so both columns split into three lines.
    QCOMPARE(column(QStringLiteral("r"), QStringLiteral("RepSrc")), QStringLiteral("a\r\nb\r\nc+\r\n"));
    QCOMPARE(column(QStringLiteral("r"), QStringLiteral("RepNew")), QStringLiteral("B\r\n\r\n\\n\r\n"));
}

void TestRuleDialogs::rulesListOrderAndDelete()
{
    // A RuleSeq line without a row is dropped; a row that RuleSeq does not name joins at the end.
    RuleTable table(m_temp->store);
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("orphan")}) {
        Rule rule;
        rule.name = name;
        table.saveRule(rule, {});
    }
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("b\nghost\na"));

    TfrmRules rules(m_temp->store);
    QCOMPARE(rules.windowTitle(), QStringLiteral("Rules / Filters"));
    auto *list = child<QListWidget>(&rules, "lstRules");
    const auto names = [list] {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    QCOMPARE(names(), QStringList({"b", "a", "orphan"}));
    QCOMPARE(ruleSeq(), QStringLiteral("b\r\na\r\norphan\r\n"));
    QVERIFY(!child<QPushButton>(&rules, "btnUp")->isEnabled());

    list->setCurrentRow(2);
    click(&rules, "btnUp");
    QCOMPARE(names(), QStringList({"b", "orphan", "a"}));
    QCOMPARE(ruleSeq(), QStringLiteral("b\r\norphan\r\na\r\n"));
    QVERIFY(child<QPushButton>(&rules, "btnDown")->isEnabled());

    // New: the editor runs and the rule joins the end of the list, selected.
    rules.setEditorRunner([this](TfrmNewRule &editor) {
        fillSimpleRule(editor, QStringLiteral("new one"));
        click(&editor, "btnSave");
        return editor.result() == QDialog::Accepted;
    });
    click(&rules, "btnNew");
    QCOMPARE(names(), QStringList({"b", "orphan", "a", "new one"}));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("new one"));

    // A double click edits; renaming keeps the place in the order.
    QString editedName;
    rules.setEditorRunner([&editedName](TfrmNewRule &editor) {
        editedName = child<QLineEdit>(&editor, "edtRuleName")->text();
        type(&editor, "edtRuleName", QStringLiteral("adopted"));
        chooseCategory(&editor, QStringLiteral("Work"));
        click(&editor, "btnSave");
        return editor.result() == QDialog::Accepted;
    });
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    QCOMPARE(editedName, QStringLiteral("orphan"));
    QCOMPARE(names(), QStringList({"b", "adopted", "a", "new one"}));
    QCOMPARE(ruleSeq(), QStringLiteral("b\r\nadopted\r\na\r\nnew one\r\n"));

    // Delete asks first.
    m_boxes.clear();
    m_boxes.answerNext(false);
    click(&rules, "btnDelete");
    QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("Delete the rule \"adopted\"?")});
    QCOMPARE(names().size(), 4);
    m_boxes.answerNext(true);
    click(&rules, "btnDelete");
    QCOMPARE(names(), QStringList({"b", "a", "new one"}));
    QCOMPARE(ruleSeq(), QStringLiteral("b\r\na\r\nnew one\r\n"));
    QCOMPARE(m_temp->count(QStringLiteral("SELECT COUNT(*) FROM RULES WHERE Name = 'adopted'")), 0);
}

QTEST_MAIN(TestRuleDialogs)
#include "tst_ruledialogs.moc"
