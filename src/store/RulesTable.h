#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

class Database;

/// One RULES row as stored: every column is text (field and operator as list indexes, Logic "0", "1" or
/// "2", FolderName the category id or empty to ignore the clip, multi-line RepSrc and RepNew).
struct Rule
{
    QString name;
    QString field1 = QStringLiteral("0");
    QString op1 = QStringLiteral("0");
    QString val1;
    QString field2 = QStringLiteral("0");
    QString op2 = QStringLiteral("0");
    QString val2;
    QString logic = QStringLiteral("0");
    QString folderName;
    QString prompt;
    QString pasteWin;
    QString repSrc;
    QString repNew;
};

/// The RULES table: one row per capture rule, keyed by its name.
class RulesTable
{
public:
    explicit RulesTable(Database &db);

    /// Every rule name, sorted.
    QStringList names();
    /// The row with exactly this name. Columns are found by name without regard to case, so files whose
    /// table orders or spells them differently read the same; a missing column reads as empty.
    std::optional<Rule> rule(const QString &name);
    /// Inserts the rule as a new row.
    void insertRule(const Rule &rule);
    /// Rewrites the row called `oldName` with every column of `rule`, its name included.
    void updateRule(const QString &oldName, const Rule &rule);
    /// Deletes the row with this name.
    void deleteRule(const QString &name);

private:
    Database &m_db;
};

} // namespace nim
