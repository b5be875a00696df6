#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nim {

/// What a clip holds; each kind is stored under its own type name in CLIPDATA.Type.
enum class ClipKind
{
    Text,     ///< plain text, stored as rich text
    Rtf,      ///< rich text
    Bitmap,   ///< a bitmap picture
    Metafile, ///< an enhanced metafile
    DropFiles ///< a list of file paths, one per line
};

/// Every kind, in the order of the enumeration.
inline constexpr std::array kAllClipKinds = {ClipKind::Text, ClipKind::Rtf, ClipKind::Bitmap, ClipKind::Metafile,
                                             ClipKind::DropFiles};

/// The stored type name of a kind: "Text", "RTF", "Bitmap", "Metafile" or "Drop Files".
QString clipTypeName(ClipKind kind);
/// The kind of a stored type name (compared exactly); nothing for any other text.
std::optional<ClipKind> clipKindOfType(const QString &type);
/// True for Bitmap and Metafile.
inline bool isPicture(ClipKind kind)
{
    return kind == ClipKind::Bitmap || kind == ClipKind::Metafile;
}
/// True when a stored type name (compared exactly) names a picture kind.
bool isPictureType(const QString &type);
/// The stored type names of the picture kinds.
QStringList pictureTypeNames();

/// What a clip's hotkey does when pressed, stored as its number in CLIPDATA.HotkeyAction. A number this
/// program does not know is kept as it is and does nothing beyond the copy.
enum class HotkeyAction : qint64
{
    CopyOnly = 0, ///< put the clip on the clipboard
    Paste = 1,    ///< and paste it into the target window
    SendKeys = 2  ///< and type its text into the target window as key presses
};

/// A category id that stands for every category (searches across all of them).
inline constexpr qint64 kAllCategories = -1;

/// One CLIPDATA row. The content lives in BLOBS under the same id (ClipsTable::ReadBlob).
struct Clip
{
    qint64 id = 0;
    qint64 categoryId = 0;
    QString name;
    qint64 size = 0; ///< the size figure shown in the list, in bytes
    QString date;    ///< the capture time as date text (ClipDateFormat)
    QString window;  ///< title of the window the clip came from
    QString type;    ///< the stored type name (clipTypeName); older files may hold others
    QString url;
    QString notes;
    QString hotkeyChars; ///< empty: no hotkey
    HotkeyAction hotkeyAction = HotkeyAction::CopyOnly;

    /// The kind its type names; nothing for a type this program does not know.
    std::optional<ClipKind> kind() const { return clipKindOfType(type); }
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
