#pragma once

#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace nim::test {

/// A second connection to the store's file, for fixtures and checks that the program's own tables do not
/// offer (raw rows, integrity checks). The write-ahead log lets it work beside the store's own connection.
inline Database openSideConnection(const ClipStore &store)
{
    Database db;
    db.open(store.databasePath(), Database::OpenMode::ReadWrite);
    return db;
}

/// A store with its schema in a fresh temporary data directory.
struct TempStore
{
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};

    TempStore()
    {
        store.open(dir.path());
        store.schema().PrepareSchema();
    }

    /// A second connection to the store's file (openSideConnection), opened on first use.
    Database &side()
    {
        if (!m_side)
            m_side = openSideConnection(store);
        return *m_side;
    }

    /// One value of the first row of `sql`.
    QString scalar(const QString &sql)
    {
        Statement statement(side(), sql);
        return statement.step() ? statement.text(0) : QStringLiteral("<no row>");
    }

    qint64 count(const QString &sql)
    {
        Statement statement(side(), sql);
        return statement.step() ? statement.int64(0) : -1;
    }

private:
    std::optional<Database> m_side;
};

inline QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace nim::test
