#include "web/WebHistory.h"

#include <QFile>
#include <QRegularExpression>

namespace nim {

WebHistory::WebHistory(QString filePath)
    : m_filePath(std::move(filePath))
{}

QStringList WebHistory::addresses() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    lines.removeAll(QString());
    return lines;
}

bool WebHistory::add(const QString &address) const
{
    // One address per line: an address holding a line break would become two entries.
    if (address.isEmpty() || address.contains(QLatin1Char('\n')) || address.contains(QLatin1Char('\r')))
        return false;
    // Whole lines are compared: an address may well occur inside a longer one.
    if (addresses().contains(address))
        return false;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray existing = file.readAll();
    QByteArray line = address.toUtf8() + '\n';
    if (!existing.isEmpty() && !existing.endsWith('\n'))
        line.prepend('\n');
    return file.write(line) == line.size();
}

bool WebHistory::clear() const
{
    return !QFile::exists(m_filePath) || QFile::remove(m_filePath);
}

} // namespace nim
