#pragma once

#include <QByteArray>
#include <QString>

namespace nim {

/// HTML in the Windows "HTML Format" layout that the capture code reads: a header with byte offsets and
/// SourceURL:, then the document with the fragment between StartFragment and EndFragment markers. A whole
/// document keeps its own <html> and <body>; a fragment is wrapped in a minimal document.
QByteArray makeCfHtml(const QString &html, const QString &sourceUrl);

} // namespace nim
