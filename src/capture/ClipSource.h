#pragma once

#include <QByteArray>
#include <QString>

namespace nim {

/// What the "HTML Format" data of a copy says about its source.
struct HtmlSource
{
    QString notes;   ///< the HTML source from StartHTML on, trimmed
    QString address; ///< the SourceURL: line, trimmed; empty when there is none
};

/// Reads the HTML source and the source address from CF_HTML data (header lines, then the document).
HtmlSource parseHtmlFormat(const QByteArray &data);

/// The address a clip name stands for: when it begins with http://, https://, ftp:// or mailto: (exact
/// letter case), the name up to its first blank; otherwise empty.
QString addressFromName(const QString &name);

/// The first `length` characters of `text` with every character outside the printable ASCII range
/// (line breaks included) replaced by a blank.
QString printableText(const QString &text, int length);

} // namespace nim
