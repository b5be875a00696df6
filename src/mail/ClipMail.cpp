#include "mail/ClipMail.h"

#include "platform/BmpCodec.h"
#include "richtext/RtfWriter.h"
#include "store/Clip.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QTextDocument>

namespace nim {

QString productAddress()
{
    // The home page the AppStream description names.
    return QStringLiteral("https://github.com/nimbrelle/nimbrelle");
}

ClipAttachment writeClipAttachment(const QTextDocument &document, const QImage &picture, const QString &clipType,
                                   const QString &dataDirectory)
{
    ClipAttachment result;
    MailAttachment &file = result.attachment;
    if (isPictureType(clipType.trimmed())) {
        if (picture.isNull()) {
            result.error = QCoreApplication::translate("nim::ClipMail", "There is no picture to send.");
            return result;
        }
        file.fileName = QStringLiteral("clip.bmp");
        file.mediaType = "image/bmp";
        file.content = BmpCodec::write(picture);
    } else {
        file.fileName = QStringLiteral("clip.rtf");
        file.mediaType = "application/rtf";
        file.content = RtfWriter::write(document);
    }
    QSaveFile out(QDir(dataDirectory).filePath(file.fileName));
    if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size() || !out.commit())
        result.error = QCoreApplication::translate("nim::ClipMail", "Could not write %1: %2")
                           .arg(out.fileName(), out.errorString());
    return result;
}

MailMessage clipMessage(const QString &ownAddress, const QStringList &recipients, const MailAttachment &attachment)
{
    MailMessage message;
    message.from = ownAddress;
    message.replyTo = ownAddress;
    message.to = recipients;
    message.subject = QCoreApplication::translate("nim::ClipMail", "Nimbrelle Clip");
    message.body =
        QCoreApplication::translate("nim::ClipMail", "Nimbrelle Image Clip Attached ... ") + QStringLiteral("\n\n\n") +
        QCoreApplication::translate("nim::ClipMail",
                                    "A clipping sent directly from Nimbrelle - THE clipboard extender ") +
        QCoreApplication::translate("nim::ClipMail", "and web enabled information manager. Available from ") +
        productAddress() + QStringLiteral("\n\n");
    message.attachment = attachment;
    return message;
}

} // namespace nim
