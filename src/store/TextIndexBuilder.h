#pragma once

#include "store/TextIndex.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>

namespace nim {

/// Builds the text index of clips that existed before it, in the background with its own connection to the
/// database file, a short write transaction per batch, so that the interface and captures never wait
/// long. Progress is remembered in the file: a build stopped by the end of the program resumes at the next
/// start.
class TextIndexBuilder : public QObject
{
    Q_OBJECT

public:
    explicit TextIndexBuilder(QObject *parent = nullptr);
    ~TextIndexBuilder() override;

    /// Starts building the index of the database file at `databasePath`, reading text with `plainTextOf`;
    /// nothing happens when it runs.
    void start(const QString &databasePath, TextIndex::PlainTextOf plainTextOf, int batchSize = 200);
    /// Stops after the batch under way and waits for the thread; safe to call when not running.
    void stop();
    bool isRunning() const;

signals:
    /// `done` of `total` (clip ids) are indexed; sent after every batch.
    void progressChanged(qint64 done, qint64 total);
    /// The index answers for every clip.
    void finished();
    /// The build stopped on an error it cannot get past (`message` in the user's language); it starts again
    /// with the next start().
    void failed(const QString &message);

private:
    /// How a build ended: stopped (empty, not finished), finished, or failed with a message.
    struct Outcome
    {
        bool finished = false;
        QString failure;
    };

    Outcome run(const QString &databasePath, const TextIndex::PlainTextOf &plainTextOf, int batchSize);
    void ended(const Outcome &outcome);

    QFuture<Outcome> m_build;
    std::atomic_bool m_stop{false};
};

} // namespace nim
