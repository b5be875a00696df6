#pragma once

#include "store/RulesTable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

class ClipStore;

/// Joins lines into stored multi-line text, each line ended by CR LF, so that texts with the same number
/// of lines always split back into the same number of lines.
QString joinLines(const QStringList &lines);

/// The capture rules in their RuleSeq order: writes the RULES table and keeps RuleSeq in step with it.
class RuleTable
{
public:
    explicit RuleTable(ClipStore &store);

    /// The rule names in RuleSeq order (names without a row left out), then rules that RuleSeq does not
    /// name, by name.
    QStringList orderedNames();
    /// The row with exactly this name.
    std::optional<Rule> rule(const QString &name);
    /// Inserts the rule (`oldName` empty; it joins the end of RuleSeq) or rewrites the row called `oldName`,
    /// renaming it in RuleSeq as well. One transaction.
    void saveRule(const Rule &rule, const QString &oldName);
    /// Deletes the row and its RuleSeq line. One transaction.
    void deleteRule(const QString &name);
    /// Writes RuleSeq as these names, one per line.
    void writeOrder(const QStringList &names);

private:
    QStringList allNames();

    ClipStore &m_store;
};

} // namespace nim
