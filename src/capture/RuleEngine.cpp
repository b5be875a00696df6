#include "capture/RuleEngine.h"
#include "capture/RegexReplace.h"
#include "platform/Log.h"
#include "store/Clip.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"

namespace nim {

namespace {

// Blanks and control characters around a rule value are not part of it.
bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

QString trimValue(const QString &value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && isTrimmed(value.at(start)))
        ++start;
    while (end > start && isTrimmed(value.at(end - 1)))
        --end;
    return value.mid(start, end - start);
}

// Only the letters a to z are folded, so accented letters compare exactly.
QString foldAscii(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return folded;
}

// A stored index: decimal digits only; anything else is no index at all.
int storedIndex(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

struct Candidate
{
    const QString &name;
    const QString &window;
    std::optional<ClipKind> kind;
    const QString &content;
    const QString &address;
};

bool conditionHolds(const QString &fieldText, const QString &operatorText, const QString &valueText,
                    const Candidate &candidate)
{
    const int field = storedIndex(fieldText);
    if (field < 0 || field >= ruleFieldTexts().size())
        return false;
    if (field >= kFirstKindField)
        return candidate.kind && ruleFieldOfKind(*candidate.kind) == field;

    const int op = storedIndex(operatorText);
    if (op < 0 || op >= ruleOperatorTexts().size())
        return false;
    const QString *tested = nullptr;
    switch (field) {
    case 0:
        tested = &candidate.content;
        break;
    case 1:
        tested = &candidate.window;
        break;
    case 2:
        tested = &candidate.address;
        break;
    default:
        tested = &candidate.name;
        break;
    }
    const QString subject = foldAscii(*tested);
    const QString value = foldAscii(trimValue(valueText));
    // An empty value occurs nowhere.
    const bool occurs = !value.isEmpty() && subject.contains(value);
    switch (op) {
    case 0:
        return occurs;
    case 1:
        return !occurs;
    case 2:
        return subject == value;
    default:
        return subject != value;
    }
}

} // namespace

int ruleFieldOfKind(ClipKind kind)
{
    switch (kind) {
    case ClipKind::Text:
        return 4;
    case ClipKind::Rtf:
        return 5;
    case ClipKind::Bitmap:
    case ClipKind::Metafile:
        return 6;
    case ClipKind::DropFiles:
        return 7;
    }
    return -1;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

RuleEngine::RuleEngine(ClipStore &store)
    : m_store(store)
{}

RuleDecision RuleEngine::MatchRules(const QString &name, const QString &window, std::optional<ClipKind> kind,
                                    const QString &content, const QString &address, qint64 defaultCategory)
{
    RuleDecision decision;
    decision.target = defaultCategory;
    if (!m_enabled)
        return decision;

    const Candidate candidate{name, window, kind, content, address};
    const QStringList order = splitLines(setting::kRuleSeq.read(m_store));
    for (const QString &ruleName : order) {
        try {
            const std::optional<Rule> rule = m_store.rules().rule(ruleName);
            if (!rule)
                continue;
            const bool first = conditionHolds(rule->field1, rule->op1, rule->val1, candidate);
            const bool second = conditionHolds(rule->field2, rule->op2, rule->val2, candidate);
            bool matched = false;
            if (rule->logic == QLatin1String("0"))
                matched = first;
            else if (rule->logic == QLatin1String("1"))
                matched = first && second;
            else if (rule->logic == QLatin1String("2"))
                matched = first || second;
            if (!matched)
                continue;

            const QString folder = trimValue(rule->folderName);
            if (folder.isEmpty()) {
                decision.drop = true;
            } else {
                // A rule naming a category that was deleted since would file clips where nobody sees them.
                bool numeric = false;
                const qint64 target = folder.toLongLong(&numeric);
                if (numeric && m_store.categories().categoryExists(target))
                    decision.target = target;
            }
            decision.prompt = rule->prompt == QLatin1String("1");
            decision.pasteWindow = rule->pasteWin;
            decision.searchLines = splitLines(rule->repSrc);
            decision.replaceLines = splitLines(rule->repNew);
            return decision;
        } catch (const DbError &error) {
            // A rule that cannot be read is skipped like one that does not exist.
            qCWarning(lcCapture, "a capture rule cannot be read and is skipped: %s", error.what());
            continue;
        }
    }
    return decision;
}

QString RuleEngine::ReplacePatterns(const QString &text, const QStringList &searchLines,
                                    const QStringList &replaceLines)
{
    return nim::ReplacePatterns(text, searchLines, replaceLines);
}

RuleDecision RuleEngine::matchStoredClip(const Clip &clip, qint64 defaultCategory, const QString &content)
{
    // A type the rules do not know passes no test of the kind.
    return MatchRules(clip.name, clip.window, clip.kind(), content, clip.url, defaultCategory);
}

QList<qint64> RuleEngine::fileStoredClips(const QList<qint64> &clipIds, qint64 shownCategory, qint64 defaultCategory)
{
    QList<qint64> moved;
    for (qint64 id : clipIds) {
        const std::optional<Clip> clip = m_store.clips().clip(id);
        if (!clip)
            continue;
        const RuleDecision decision = matchStoredClip(*clip, defaultCategory);
        if (decision.drop || decision.target == shownCategory || decision.target == defaultCategory)
            continue;
        m_store.clips().MoveClipToCategory(decision.target, id);
        moved.append(id);
    }
    return moved;
}

} // namespace nim
