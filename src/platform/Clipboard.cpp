#include "platform/Clipboard.h"

namespace nim {

bool ClipboardSnapshot::hasData(ClipFormat format) const
{
    switch (format) {
    case ClipFormat::UnicodeText:
    case ClipFormat::Text:
        return unicodeText.has_value();
    case ClipFormat::RichText:
        return richText.has_value();
    case ClipFormat::Html:
        return html.has_value();
    case ClipFormat::Bitmap:
        return bitmap.has_value();
    case ClipFormat::MetafilePict:
    case ClipFormat::EnhMetafile:
        return enhMetafile.has_value();
    case ClipFormat::HDrop:
        return files.has_value();
    }
    return false;
}

bool ClipboardContent::isEmpty() const
{
    return plainText.isEmpty() && richText.isEmpty() && html.isEmpty() && bitmap.isNull() && enhMetafile.isEmpty() &&
           files.isEmpty();
}

} // namespace nim
