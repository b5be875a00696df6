#pragma once

#include "store/Clip.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

/// What the capture rules decide for one incoming clip.
struct RuleDecision
{
    qint64 target = 0;        ///< the category the clip goes to
    bool drop = false;        ///< the clip is not stored
    bool prompt = false;      ///< ask the user for comments after storing
    QString pasteWindow;      ///< paste the clipboard into the window with this exact title afterwards
    QStringList searchLines;  ///< patterns whose matches are replaced, one per line
    QStringList replaceLines; ///< the replacement for each pattern
};

/// Decides where an incoming clip goes and how its text is rewritten.
class CaptureRules
{
public:
    virtual ~CaptureRules() = default;

    /// The decision for a clip; `defaultCategory` when no rule matches. A clip without a kind (a stored type
    /// this program does not know) passes no test of the kind.
    virtual RuleDecision MatchRules(const QString &name, const QString &window, std::optional<ClipKind> kind,
                                    const QString &content, const QString &address, qint64 defaultCategory) = 0;
    /// `text` with every search line's matches replaced; throws std::runtime_error when a pattern fails.
    virtual QString ReplacePatterns(const QString &text, const QStringList &searchLines,
                                    const QStringList &replaceLines) = 0;
};

/// No rules: everything goes to the default category unchanged.
class NoCaptureRules : public CaptureRules
{
public:
    RuleDecision MatchRules(const QString &, const QString &, std::optional<ClipKind>, const QString &, const QString &,
                            qint64 defaultCategory) override
    {
        RuleDecision decision;
        decision.target = defaultCategory;
        return decision;
    }
    QString ReplacePatterns(const QString &text, const QStringList &, const QStringList &) override { return text; }
};

} // namespace nim
