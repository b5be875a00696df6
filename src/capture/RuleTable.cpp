#include "capture/RuleTable.h"
#include "capture/RuleEngine.h"
#include "store/ClipStore.h"

namespace nim {

namespace {
const QString kRuleSeq = QStringLiteral("RuleSeq");
} // namespace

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
    for (const QString &name : splitLines(m_store.ReadSetting(kRuleSeq))) {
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

    QStringList order = splitLines(m_store.ReadSetting(kRuleSeq));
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
    m_store.WriteSetting(kRuleSeq, joinLines(order));
    transaction.commit();
}

void RuleTable::deleteRule(const QString &name)
{
    Transaction transaction = m_store.transaction();
    m_store.rules().deleteRule(name);
    QStringList order = splitLines(m_store.ReadSetting(kRuleSeq));
    order.removeAll(name);
    m_store.WriteSetting(kRuleSeq, joinLines(order));
    transaction.commit();
}

void RuleTable::writeOrder(const QStringList &names)
{
    m_store.WriteSetting(kRuleSeq, joinLines(names));
}

} // namespace nim
