#include "store/TextIndexBuilder.h"

#include "platform/AsyncTask.h"
#include "platform/Log.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/TextIndex.h"

#include <QThread>

namespace nim {

namespace {

// A busy database (a capture or a pack holding the write lock) is waited out this many times in a row.
constexpr int kBusyRetries = 50;
constexpr int kBusyPauseMs = 100;

} // namespace

TextIndexBuilder::TextIndexBuilder(QObject *parent)
    : QObject(parent)
{}

TextIndexBuilder::~TextIndexBuilder()
{
    stop();
}

bool TextIndexBuilder::isRunning() const
{
    return m_build.isRunning();
}

void TextIndexBuilder::start(const QString &databasePath, TextIndex::PlainTextOf plainTextOf, int batchSize)
{
    if (isRunning())
        return;
    m_stop = false;
    m_build = runInBackground(
        this,
        [this, databasePath, plainTextOf = std::move(plainTextOf), batchSize] {
            return run(databasePath, plainTextOf, batchSize);
        },
        &TextIndexBuilder::ended);
}

void TextIndexBuilder::stop()
{
    m_stop = true;
    m_build.waitForFinished();
}

TextIndexBuilder::Outcome TextIndexBuilder::run(const QString &databasePath, const TextIndex::PlainTextOf &plainTextOf,
                                                int batchSize)
{
    try {
        Database db;
        db.open(databasePath, Database::OpenMode::ReadWrite, 1000);
        TextIndex index(db, plainTextOf);
        int busy = 0;
        while (!m_stop) {
            TextIndex::BuildProgress progress;
            try {
                progress = index.buildBatch(batchSize);
                busy = 0;
            } catch (const DbError &error) {
                // Another connection holds the write lock longer than the timeout: wait and try again.
                if (!error.isBusy() || ++busy > kBusyRetries)
                    throw;
                QThread::msleep(kBusyPauseMs);
                continue;
            }
            emit progressChanged(progress.done, progress.total);
            if (progress.finished)
                return {true, {}};
            // Leave room for the writes of the interface between batches.
            QThread::msleep(1);
        }
    } catch (const std::exception &error) {
        qCWarning(lcStore, "the text index build stopped: %s", error.what());
        return {false, errorMessage(error)};
    }
    return {};
}

void TextIndexBuilder::ended(const Outcome &outcome)
{
    if (outcome.finished)
        emit finished();
    else if (!outcome.failure.isEmpty())
        emit failed(outcome.failure);
}

} // namespace nim
