#pragma once

#include "store/ClipStore.h"
#include "store/Database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace nim::test {

/// A store with its schema in a fresh temporary data directory.
struct TempStore
{
    QTemporaryDir dir;
    ClipStore store;

    TempStore()
    {
        store.open(dir.path());
        store.PrepareSchema();
    }

    /// One value of the first row of `sql`.
    QString scalar(const QString &sql)
    {
        Statement statement(store.database(), sql);
        return statement.step() ? statement.text(0) : QStringLiteral("<no row>");
    }

    qint64 count(const QString &sql)
    {
        Statement statement(store.database(), sql);
        return statement.step() ? statement.int64(0) : -1;
    }
};

inline QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace nim::test
