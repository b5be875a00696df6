#include "store/TextIndexBuilder.h"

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
    return m_thread && m_thread->isRunning();
}

void TextIndexBuilder::start(const QString &databasePath, TextIndex::PlainTextOf plainTextOf, int batchSize)
{
    if (isRunning())
        return;
    stop();
    m_stop = false;
    m_thread = QThread::create([this, databasePath, plainTextOf = std::move(plainTextOf), batchSize] {
        run(databasePath, plainTextOf, batchSize);
    });
    m_thread->setObjectName(QStringLiteral("TextIndexBuilder"));
    m_thread->start(QThread::LowPriority);
}

void TextIndexBuilder::stop()
{
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void TextIndexBuilder::run(const QString &databasePath, const TextIndex::PlainTextOf &plainTextOf, int batchSize)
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
            if (progress.finished) {
                emit finished();
                return;
            }
            // Leave room for the writes of the interface between batches.
            QThread::msleep(1);
        }
    } catch (const std::exception &error) {
        emit failed(QString::fromUtf8(error.what()));
    }
}

} // namespace nim
