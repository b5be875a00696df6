#pragma once

#include <QString>

namespace nim {

/// One CLIPDATA row. The content lives in BLOBS under the same id (ClipStore::ReadBlob).
struct Clip
{
    qint64 id = 0;
    qint64 categoryId = 0;
    QString name;
    qint64 size = 0; ///< the size figure shown in the list, in bytes
    QString date;    ///< the capture time as date text (ClipDateFormat)
    QString window;  ///< title of the window the clip came from
    QString type;    ///< "Text", "RTF", "Bitmap", "Metafile" or "Drop Files"
    QString url;
    QString notes;
    QString hotkeyChars; ///< empty: no hotkey
    qint64 hotkeyAction = 0;
};

/// One CATEGORIES row.
struct Category
{
    qint64 id = 0;
    qint64 parentId = 0; ///< 0: top level
    QString name;
    QString purgeOpts; ///< "N00000", "D" or "L" and five digits
};

} // namespace nim
