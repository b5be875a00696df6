#include "capture/RuleTable.h"
#include "capture/RuleEngine.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

namespace nim {

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

RuleTable::RuleTable(ClipStore &store)
    : m_store(store)
{}

QStringList RuleTable::allNames()
{
    QStringList names;
    Statement query(m_store.database(), u"SELECT Name FROM RULES ORDER BY Name");
    while (query.step())
        names.append(query.text(0));
    return names;
}

QStringList RuleTable::orderedNames()
{
    const QStringList existing = allNames();
    QStringList ordered;
    for (const QString &name : splitLines(setting::kRuleSeq.read(m_store))) {
        if (existing.contains(name) && !ordered.contains(name))
            ordered.append(name);
    }
    for (const QString &name : existing) {
        if (!ordered.contains(name))
            ordered.append(name);
    }
    return ordered;
}

std::optional<Rule> RuleTable::rule(const QString &name)
{
    Statement query(m_store.database(), u"SELECT * FROM RULES WHERE Name = ?");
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

void RuleTable::saveRule(const Rule &rule, const QString &oldName)
{
    Transaction transaction(m_store.database());
    const bool isNew = oldName.isEmpty();
    Statement write(m_store.database(),
                    isNew ? QStringView(u"INSERT INTO RULES (Field1, Op1, Val1, Field2, Op2, Val2, Logic, FolderName, "
                                        u"Prompt, PasteWin, RepSrc, RepNew, Name) "
                                        u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          : QStringView(u"UPDATE RULES SET Field1 = ?, Op1 = ?, Val1 = ?, Field2 = ?, Op2 = ?, "
                                        u"Val2 = ?, Logic = ?, FolderName = ?, Prompt = ?, PasteWin = ?, "
                                        u"RepSrc = ?, RepNew = ?, Name = ? WHERE Name = ?"));
    const QString values[] = {rule.field1, rule.op1,    rule.val1,       rule.field2, rule.op2,
                              rule.val2,   rule.logic,  rule.folderName, rule.prompt, rule.pasteWin,
                              rule.repSrc, rule.repNew, rule.name};
    int index = 1;
    for (const QString &value : values)
        write.bindText(index++, value);
    if (!isNew)
        write.bindText(index, oldName);
    write.run();

    QStringList order = splitLines(setting::kRuleSeq.read(m_store));
    if (isNew) {
        order.append(rule.name);
    } else if (oldName != rule.name) {
        for (QString &line : order) {
            if (line == oldName)
                line = rule.name;
        }
        if (!order.contains(rule.name))
            order.append(rule.name);
    }
    setting::kRuleSeq.write(m_store, joinLines(order));
    transaction.commit();
}

void RuleTable::deleteRule(const QString &name)
{
    Transaction transaction(m_store.database());
    Statement remove(m_store.database(), u"DELETE FROM RULES WHERE Name = ?");
    remove.bindText(1, name);
    remove.run();
    QStringList order = splitLines(setting::kRuleSeq.read(m_store));
    order.removeAll(name);
    setting::kRuleSeq.write(m_store, joinLines(order));
    transaction.commit();
}

void RuleTable::writeOrder(const QStringList &names)
{
    setting::kRuleSeq.write(m_store, joinLines(names));
}

} // namespace nim
