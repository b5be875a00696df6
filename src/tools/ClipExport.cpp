#include "tools/ClipExport.h"

#include "richtext/RtfReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace nim::ClipExport {

namespace {

const QLatin1String kCrLf("\r\n");

QByteArray utf16WithBom(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(char(unit & 0xff));
        bytes.append(char(unit >> 8));
    }
    return bytes;
}

QString csvCell(const QString &cell)
{
    if (!cell.contains(u'\t') && !cell.contains(u'"') && !cell.contains(u'\r') && !cell.contains(u'\n'))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

/// A cell's text for the page: rich text as its plain text, escaped; links only to the schemes a browser can
/// open without running anything.
QString htmlCell(const QString &cell, bool links)
{
    QString text = cell;
    if (text.startsWith(QLatin1String("{\\"))) {
        QString plain;
        if (RtfReader::readText(text.toUtf8(), plain))
            text = plain;
    }
    // Only a cell that looks like an address is parsed as one.
    if (links && (text.contains(QLatin1String("://")) || text.contains(QLatin1String("mailto:")))) {
        const QString trimmed = text.trimmed();
        const QUrl url(trimmed, QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        const bool web =
            scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
        const bool mail = scheme == QLatin1String("mailto");
        if (url.isValid() && (web || mail)) {
            const qsizetype cut = web ? trimmed.indexOf(QLatin1String("://")) + 3 : trimmed.indexOf(u':') + 1;
            const QString href = QString::fromUtf8(url.toEncoded());
            return QLatin1String("<A HREF=\"") + href.toHtmlEscaped() + QLatin1String("\">") +
                   trimmed.mid(cut).toHtmlEscaped() + QLatin1String("</A>");
        }
    }
    return text.toHtmlEscaped();
}

QString cellAt(const ExportList::Row &row, int column)
{
    return column < row.cells.size() ? row.cells[column] : QString();
}

} // namespace

Format formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return Format::Text;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return Format::Html;
    return Format::None;
}

QString listingCellText(const QString &cell)
{
    static const QRegularExpression lineBreaks(QStringLiteral("<(BR|HR)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hidden(QStringLiteral("<z>.*?</z>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = cell;
    text.replace(lineBreaks, kCrLf);
    text.replace(hidden, QString());
    text.replace(tags, QString());
    text.replace(u'\r', u'\t');
    text.replace(u'\n', u'\b');
    return text;
}

QByteArray toText(const ExportList &list)
{
    QString text = QString::number(ExportList::kColumns) + QLatin1Char(',') + QString::number(list.rows.size()) + kCrLf;
    for (int c = 0; c < ExportList::kColumns; ++c) {
        const int width = c < list.widths.size() ? list.widths[c] : 0;
        text += QLatin1String("cw ") + QString::number(c) + QLatin1Char(',') + QString::number(width) + kCrLf;
    }
    for (qsizetype r = 0; r < list.rows.size(); ++r) {
        const ExportList::Row &row = list.rows[r];
        for (int c = 0; c < ExportList::kColumns; ++c) {
            const QString cell = cellAt(row, c);
            if (cell.isEmpty())
                continue;
            text += QString::number(c) + QLatin1Char(',') + QString::number(r) + QLatin1Char(',') +
                    QString::number(c == 0 ? row.icon : -1) + QLatin1Char(',') + listingCellText(cell) + kCrLf;
        }
    }
    return utf16WithBom(text);
}

QByteArray toCsv(const ExportList &list)
{
    QString text;
    for (const ExportList::Row &row : list.rows) {
        QStringList cells;
        for (int c = 0; c < ExportList::kColumns; ++c)
            cells.append(csvCell(cellAt(row, c)));
        text += cells.join(u'\t') + kCrLf;
    }
    return utf16WithBom(text);
}

QByteArray toHtml(const ExportList &list, bool links, const QColor &headerColor)
{
    QString html;
    html.reserve(list.rows.size() * 400);
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" width=\"100%\">") + kCrLf;
    html += QLatin1String("<tr>") + kCrLf;
    const QString color = headerColor.name(QColor::HexRgb).mid(1).toUpper();
    for (int c = 0; c < ExportList::kColumns; ++c) {
        const QString caption = c < list.captions.size() ? list.captions[c] : QString();
        html += QLatin1String("<td nowrap BGCOLOR=\"#") + color + QLatin1String("\"><B>") +
                (caption.isEmpty() ? QStringLiteral("<BR>") : caption.toHtmlEscaped()) + QLatin1String("</B></td>") +
                kCrLf;
    }
    html += QLatin1String("</tr>") + kCrLf;
    for (const ExportList::Row &row : list.rows) {
        html += QLatin1String("<tr>") + kCrLf;
        for (int c = 0; c < ExportList::kColumns; ++c) {
            const QString cell = cellAt(row, c);
            const QString shown =
                cell.isEmpty() ? (c == 0 ? QStringLiteral("<br>") : QStringLiteral("<BR>")) : htmlCell(cell, links);
            html += QLatin1String("<td nowrap>") + shown + QLatin1String("</td>") + kCrLf;
        }
        html += QLatin1String("</tr>") + kCrLf;
    }
    html += QLatin1String("</table><p>") + kCrLf;
    return QByteArray("\xEF\xBB\xBF") + html.toUtf8();
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("nim::ClipExport", "Cannot create file %1").arg(path) +
                     QLatin1String(" (") + file.errorString() + QLatin1Char(')');
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace nim::ClipExport
