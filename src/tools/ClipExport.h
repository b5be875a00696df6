#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace nim {

/// The rows of the clip list as an export writes them: every column's caption and width, and per row the
/// texts of the eight cells (Name, Size, Date, Window, Type, URL, Hotkey, clip id) and its icon number.
struct ExportList
{
    static constexpr int kColumns = 8;
    struct Row
    {
        QStringList cells; ///< kColumns texts
        int icon = -1;
    };
    QStringList captions; ///< kColumns captions; the id column's is empty
    QList<int> widths;    ///< kColumns widths in pixels
    QList<Row> rows;
};

/// The file formats of Export Category List, chosen by the file name's extension.
namespace ClipExport {

enum class Format
{
    None, ///< an extension no format answers to: nothing is written
    Text,
    Csv,
    Html
};

/// ".txt", ".csv", ".htm" and ".html" in any letter case; anything else is Format::None.
Format formatOf(const QString &fileName);

/// The text listing: UTF-16LE with a byte-order mark, CR LF line ends; the counts, the column widths, then
/// one line per non-empty cell ("column,row,icon,text") with markup removed and line breaks kept on one line.
QByteArray toText(const ExportList &list);
/// Tab-separated rows, no header, UTF-16LE with a byte-order mark and CR LF line ends. A cell holding a tab,
/// a double quote or a line break is quoted and its quotes doubled (RFC 4180), so the rows read back intact.
QByteArray toCsv(const ExportList &list);
/// An HTML table. Every text from the clips is escaped; an address becomes a link only when it is an http,
/// https, ftp or mailto address (with links enabled). UTF-8 with a byte-order mark, CR LF line ends.
QByteArray toHtml(const ExportList &list, bool links, const QColor &headerColor);

/// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target only when
/// it was written completely. False with a message naming the file otherwise; the target stays as it was.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

/// The text cell as the text listing writes it (markup removed, CR as tab, LF as backspace).
QString listingCellText(const QString &cell);

} // namespace ClipExport

} // namespace nim
