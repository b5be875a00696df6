#pragma once

#include "capture/CaptureRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

class ClipStore;
struct Clip;

/// The translation context of the two lists below; the rule editor shows them in the user's language.
inline constexpr char kRuleTextContext[] = "RuleTexts";

/// What a rule condition can test, in the order stored in RULES.Field1 and Field2 (in English).
inline const QStringList &ruleFieldTexts()
{
    static const QStringList texts = {QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Text")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Window")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "URL")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Name")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Is Text")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Is RTF")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Is Image")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "Is DropFile"))};
    return texts;
}

/// How a rule condition compares, in the order stored in RULES.Op1 and Op2 (in English).
inline const QStringList &ruleOperatorTexts()
{
    static const QStringList texts = {QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "contains")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "does not contain")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "is equal to")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RuleTexts", "does not equal"))};
    return texts;
}

/// First field index that tests the clip's kind instead of comparing a text.
constexpr int kFirstKindField = 4;

/// The field index of the test that holds for a clip of this kind ("Is Image" for both kinds of picture).
int ruleFieldOfKind(ClipKind kind);

/// Splits stored multi-line text at CR LF, LF or CR. A final line break does not start another line, and
/// the empty text has no lines.
QStringList splitLines(const QString &text);

/// The capture rules kept in the RULES table, run in the order of the RuleSeq setting. Rules are read
/// afresh for every clip; nothing is cached.
class RuleEngine : public CaptureRules
{
public:
    explicit RuleEngine(ClipStore &store);

    /// The first rule in RuleSeq order whose conditions hold decides; `defaultCategory` when none does, when
    /// the rules are switched off, or when the matching rule names a category that no longer exists.
    RuleDecision MatchRules(const QString &name, const QString &window, std::optional<ClipKind> kind,
                            const QString &content, const QString &address, qint64 defaultCategory) override;
    /// `text` with every search line's matches replaced; throws RegexError when a pattern fails.
    QString ReplacePatterns(const QString &text, const QStringList &searchLines,
                            const QStringList &replaceLines) override;

    /// The decision for a clip already stored: its name, window, URL and the kind of its type, with `content`
    /// as the text the "Text" conditions see (empty when the caller does not read the content).
    RuleDecision matchStoredClip(const Clip &clip, qint64 defaultCategory, const QString &content = {});

    /// Runs the rules over stored clips as if they came in again and files each one a rule sends to a
    /// category other than `shownCategory` and `defaultCategory`; prompts, paste windows and replacements do
    /// not apply. Returns the ids of the clips moved.
    QList<qint64> fileStoredClips(const QList<qint64> &clipIds, qint64 shownCategory, qint64 defaultCategory);

    /// The "Rules Enabled" switch: when off, every clip goes to the default category untouched.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    ClipStore &m_store;
    bool m_enabled = true;
};

} // namespace nim
