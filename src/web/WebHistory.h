#pragma once

#include <QString>
#include <QStringList>

namespace nim {

/// The web pane's history file "_history" in the data folder: one visited address per line, in the order
/// first visited.
class WebHistory
{
public:
    explicit WebHistory(QString filePath);

    /// The addresses in the file; empty when it does not exist.
    QStringList addresses() const;
    /// Appends the address unless the file already has it as a line; creates the file when missing. Returns
    /// true when the address was added. An empty address is never added.
    bool add(const QString &address) const;
    /// Deletes the file. True when it is gone afterwards.
    bool clear() const;
    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace nim
