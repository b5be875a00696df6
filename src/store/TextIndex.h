#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace nim {

class Database;

/// A plain-text index of the clips beside the clip tables, so that a content search does not read and parse
/// every clip. It holds each text-like clip's plain text, folded by fold(), in a full-text table with the
/// trigram tokenizer, and is a candidate filter only: every hit is confirmed by the exact substring rule.
///
/// The index is extra: a file without it opens in any build, and it is created when missing. Triggers on
/// the clip tables keep it honest whichever program writes the file: a clip whose content was written is
/// marked pending until its text is indexed, and a deleted clip leaves the index in the same statement.
/// Clips that existed before the index was created are indexed by a background build (buildBatch), which
/// remembers how far it came, so it resumes after a restart.
class TextIndex
{
public:
    /// Plain texts longer than this are not indexed; a search reads them as the scan does.
    static constexpr qsizetype kLargeText = 1 << 20;
    /// The index answers queries of at least this many characters through its trigrams; shorter ones are
    /// looked for in the indexed texts one by one.
    static constexpr qsizetype kMinTrigramQuery = 3;

    /// Turns the stored content of a text-like clip into its plain text (paragraphs separated by "\n"). The
    /// store does not read rich text itself: whoever opens it for writing passes the rich-text engine's reader
    /// (TextBuffer::plainTextOf).
    using PlainTextOf = std::function<QString(const QByteArray &content)>;

    /// Without `plainTextOf` this connection indexes nothing: the clips it writes stay pending (the triggers
    /// mark them) until a connection that has a reader indexes them, and searches read them meanwhile.
    explicit TextIndex(Database &db, PlainTextOf plainTextOf = {});

    /// The folding of searches: only the letters a to z become capitals; everything else stays.
    static QString fold(QString text);
    /// The text a search looks in for stored content of a clip of type `type`: empty for pictures (and for
    /// everything on a connection without a plain-text reader).
    QString searchableText(const QString &type, const QByteArray &content) const;
    /// Whether this connection indexes what it writes (it was given a plain-text reader).
    bool canIndex() const { return bool(m_plainTextOf); }
    const PlainTextOf &plainTextOf() const { return m_plainTextOf; }

    /// Creates the index tables and triggers when missing. Without the engine's full-text module the index
    /// stays unavailable and searches scan.
    void prepare();
    bool available() const { return m_available; }

    /// Indexes the content just written for a clip (inside the caller's transaction).
    void indexClip(qint64 clipId, const QString &type, const QByteArray &content);

    /// Which clips the index answers for, at this moment.
    struct Coverage
    {
        bool available = false;
        qint64 builtTo = 0;     ///< clips with ids up to this one are indexed
        qint64 buildEnd = 0;    ///< clips with ids above this one were indexed when written
        QSet<qint64> unindexed; ///< pending and large clips: searched by reading their content
        bool complete() const { return available && builtTo >= buildEnd; }
    };
    Coverage coverage();

    /// Ids of indexed text-like clips whose folded text holds `foldedNeedle` (not empty), in id order;
    /// `categoryId` may be kAllCategories. Unindexed clips (Coverage::unindexed) are never returned.
    QList<qint64> indexedMatches(const QString &foldedNeedle, qint64 categoryId);
    /// Ids of text-like clips (in id order) the index does not answer for, which a search must read itself.
    QList<qint64> unindexedClips(const Coverage &coverage, qint64 categoryId);

    /// Progress of the background build.
    struct BuildProgress
    {
        qint64 done = 0;  ///< clips of the build range indexed so far
        qint64 total = 0; ///< clips in the build range
        bool finished = false;
    };
    /// Indexes up to `count` clips of the build range and pending clips in one short write transaction, on
    /// this connection (the builder's own). Content is read and parsed before the write lock is taken. Does
    /// nothing without a plain-text reader.
    BuildProgress buildBatch(int count);
    /// How far the build has come.
    BuildProgress buildProgress();

private:
    void writeText(qint64 clipId, const QString &folded);
    qint64 stateValue(const QString &name);
    void setStateValue(const QString &name, qint64 value);

    Database &m_db;
    PlainTextOf m_plainTextOf;
    bool m_available = false;
};

} // namespace nim
