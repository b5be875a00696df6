#pragma once

#include "dialogs/TfrmSrchRepAdv.h"

#include <QDialog>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nim {

class ClipStore;
struct Rule;

/// "Edit Rule": creates a capture rule or edits one, and stores it in RULES (RuleSeq follows a new name).
class TfrmNewRule : public QDialog
{
    Q_OBJECT

public:
    /// Edits the rule called `ruleName`, or creates one when it is empty.
    explicit TfrmNewRule(ClipStore &store, const QString &ruleName = {}, QWidget *parent = nullptr);

    /// The name the rule was saved under (after Save).
    const QString &savedName() const { return m_savedName; }

    /// Asks for a new category's name; empty when the user gave none. A dialog unless replaced.
    void setCategoryNameAsker(std::function<QString()> asker) { m_askCategoryName = std::move(asker); }
    /// Runs the advanced replacement list; true when it was saved. exec() unless replaced.
    void setAdvancedRunner(std::function<bool(TfrmSrchRepAdv &)> runner) { m_runAdvanced = std::move(runner); }

signals:
    /// "New Category" inserted a CATEGORIES row; the main tree adds the node.
    void categoryCreated(qint64 id, qint64 parentId, const QString &name);

private:
    void buildRuleGroup(QWidget *group);
    void buildActionsGroup(QWidget *group);
    void fillCategories();
    void load(const Rule &rule);
    void updateEnabled();
    void andToggled(bool on);
    void orToggled(bool on);
    void newCategory();
    void expandReplacements();
    void showPairs(const QList<ReplacementPair> &pairs);
    QList<ReplacementPair> currentPairs() const;
    qint64 selectedCategory() const;
    void save();
    /// Says in a warning box why the form cannot be stored as it is.
    void refuse(const QString &problem);
    /// The rule as the controls describe it, or why it cannot be saved.
    std::optional<Rule> ruleFromControls(QString &problem);

    ClipStore &m_store;
    QString m_originalName;
    QString m_savedName;
    qint64 m_trashId = -1;

    QLineEdit *m_name = nullptr;
    QComboBox *m_field[2] = {};
    QComboBox *m_operator[2] = {};
    QLineEdit *m_value[2] = {};
    QCheckBox *m_and = nullptr;
    QCheckBox *m_or = nullptr;
    QCheckBox *m_ignore = nullptr;
    QCheckBox *m_transfer = nullptr;
    QButtonGroup *m_target = nullptr;
    QTreeWidget *m_categories = nullptr;
    QPushButton *m_newCategory = nullptr;
    QCheckBox *m_prompt = nullptr;
    QCheckBox *m_replace = nullptr;
    QLineEdit *m_search = nullptr;
    QLineEdit *m_replacement = nullptr;
    QPushButton *m_expand = nullptr;
    QLabel *m_morePairs = nullptr;
    QCheckBox *m_paste = nullptr;
    QLineEdit *m_pasteWindow = nullptr;
    /// Pairs beyond the one shown in the search and replacement fields.
    QList<ReplacementPair> m_extraPairs;

    std::function<QString()> m_askCategoryName;
    std::function<bool(TfrmSrchRepAdv &)> m_runAdvanced;
};

} // namespace nim
