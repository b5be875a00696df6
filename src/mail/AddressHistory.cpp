#include "mail/AddressHistory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace nim {

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace

AddressHistory::AddressHistory(const QString &dataDirectory)
    : m_path(QDir(dataDirectory).filePath(QStringLiteral("_emails")))
{}

QStringList AddressHistory::addresses() const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return readAll(m_path).split(lineBreak, Qt::SkipEmptyParts);
}

bool AddressHistory::remember(const QString &address)
{
    if (address.isEmpty())
        return false;
    const QString text = readAll(m_path);
    if (text.contains(address))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray line;
    if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        line += '\n';
    line += address.toLocal8Bit() + '\n';
    return file.write(line) == line.size();
}

} // namespace nim
