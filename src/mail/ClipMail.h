#pragma once

#include "mail/MimeMessage.h"

#include <QString>
#include <QStringList>

class QImage;
class QTextDocument;

namespace nim {

/// The attachment file of a clip, or why it could not be written.
struct ClipAttachment
{
    MailAttachment attachment;
    QString error; ///< empty when the file was written
};

/// Writes what the clip pane shows as the attachment of a clip e-mail, in the data directory: `picture` (the
/// picture as shown, so a metafile goes as its rendering) as "clip.bmp" for the types "Bitmap" and "Metafile",
/// `document` (the editor's content) as rich text in "clip.rtf" for every other type. The file is replaced on
/// every send and kept afterwards.
ClipAttachment writeClipAttachment(const QTextDocument &document, const QImage &picture, const QString &clipType,
                                   const QString &dataDirectory);

/// The message that carries a clip: from and reply to the user's own address, the fixed subject and body.
MailMessage clipMessage(const QString &ownAddress, const QStringList &recipients, const MailAttachment &attachment);

/// The program's web address, which the message body names.
QString productAddress();

} // namespace nim
