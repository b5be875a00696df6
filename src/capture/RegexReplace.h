#pragma once

#include "platform/TranslatedError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace nim {

/// A search pattern that does not compile, or whose matching ran into the engine's limits.
class RegexError : public TranslatedError
{
public:
    RegexError(const QString &pattern, const QString &engineMessage, int position);

    /// The pattern as the user wrote it.
    const QString &pattern() const { return m_pattern; }
    /// The regular-expression engine's own message.
    const QString &engineMessage() const { return m_engineMessage; }
    /// Character position in the pattern where compiling failed; -1 for errors while matching.
    int position() const { return m_position; }
    /// The whole message for an error box, in the user's language (what() is the same in English).
    QString message() const override;

private:
    QString m_pattern;
    QString m_engineMessage;
    int m_position;
};

/// One compiled search pattern: Perl-compatible, letter case ignored, the dot matching line breaks.
/// Matching is bounded so that a runaway pattern stops with a RegexError instead of hanging.
class RegexPattern
{
public:
    /// Compiles `pattern`; throws RegexError with the engine's message and position when it does not.
    explicit RegexPattern(const QString &pattern);
    ~RegexPattern();
    RegexPattern(const RegexPattern &) = delete;
    RegexPattern &operator=(const RegexPattern &) = delete;

    /// `text` with every match, scanning forward from the start, replaced by `replacement` expanded as a
    /// template ($1, $<name>, \n, \x41, ...). Throws RegexError when matching fails.
    QString replaceAll(const QString &text, const QString &replacement) const;
    /// Number of capturing groups in the pattern.
    int groupCount() const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
    QString m_pattern;
};

/// `text` after each search line's matches were replaced by the replacement line at the same position, in
/// order, each line working on the result of the one before. A search line without a replacement line
/// removes its matches. Throws RegexError when a line does not compile or matching fails.
QString ReplacePatterns(const QString &text, const QStringList &searchLines, const QStringList &replaceLines);

/// The error a pattern would raise when compiled; nothing when it compiles.
std::optional<RegexError> checkPattern(const QString &pattern);

} // namespace nim
