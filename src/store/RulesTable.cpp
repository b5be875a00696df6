#include "store/RulesTable.h"

#include "store/Database.h"

namespace nim {

namespace {

/// The columns a rule is written with, in the order of their placeholders.
void bindRule(Statement &statement, const Rule &rule)
{
    const QString values[] = {rule.field1, rule.op1,    rule.val1,       rule.field2, rule.op2,
                              rule.val2,   rule.logic,  rule.folderName, rule.prompt, rule.pasteWin,
                              rule.repSrc, rule.repNew, rule.name};
    int index = 1;
    for (const QString &value : values)
        statement.bindText(index++, value);
}

} // namespace

RulesTable::RulesTable(Database &db)
    : m_db(db)
{}

QStringList RulesTable::names()
{
    QStringList names;
    Statement query(m_db, u"SELECT Name FROM RULES ORDER BY Name");
    while (query.step())
        names.append(query.text(0));
    return names;
}

std::optional<Rule> RulesTable::rule(const QString &name)
{
    Statement query(m_db, u"SELECT * FROM RULES WHERE Name = ?");
    query.bindText(1, name);
    if (!query.step())
        return std::nullopt;
    Rule rule;
    rule.name = query.text(u"Name");
    rule.field1 = query.text(u"Field1");
    rule.op1 = query.text(u"Op1");
    rule.val1 = query.text(u"Val1");
    rule.field2 = query.text(u"Field2");
    rule.op2 = query.text(u"Op2");
    rule.val2 = query.text(u"Val2");
    rule.logic = query.text(u"Logic");
    rule.folderName = query.text(u"FolderName");
    rule.prompt = query.text(u"Prompt");
    rule.pasteWin = query.text(u"PasteWin");
    rule.repSrc = query.text(u"RepSrc");
    rule.repNew = query.text(u"RepNew");
    return rule;
}

void RulesTable::insertRule(const Rule &rule)
{
    Statement insert(m_db, u"INSERT INTO RULES (Field1, Op1, Val1, Field2, Op2, Val2, Logic, FolderName, Prompt, "
                           u"PasteWin, RepSrc, RepNew, Name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindRule(insert, rule);
    insert.run();
}

void RulesTable::updateRule(const QString &oldName, const Rule &rule)
{
    Statement update(m_db, u"UPDATE RULES SET Field1 = ?, Op1 = ?, Val1 = ?, Field2 = ?, Op2 = ?, Val2 = ?, "
                           u"Logic = ?, FolderName = ?, Prompt = ?, PasteWin = ?, RepSrc = ?, RepNew = ?, Name = ? "
                           u"WHERE Name = ?");
    bindRule(update, rule);
    update.bindText(14, oldName);
    update.run();
}

void RulesTable::deleteRule(const QString &name)
{
    Statement remove(m_db, u"DELETE FROM RULES WHERE Name = ?");
    remove.bindText(1, name);
    remove.run();
}

} // namespace nim
