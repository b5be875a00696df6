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
    return m_store.rules().names();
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
    return m_store.rules().rule(name);
}

void RuleTable::saveRule(const Rule &rule, const QString &oldName)
{
    Transaction transaction = m_store.transaction();
    const bool isNew = oldName.isEmpty();
    if (isNew)
        m_store.rules().insertRule(rule);
    else
        m_store.rules().updateRule(oldName, rule);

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
    Transaction transaction = m_store.transaction();
    m_store.rules().deleteRule(name);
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
