#include "platform/x11/HandOver.h"

#include "platform/x11/ClipboardFormats.h"

#include <QMimeData>
#include <QRegularExpression>

namespace nim::clipformat {

namespace {

/// The fragment of "HTML Format" text, between the byte offsets its header gives; empty when they are missing.
QString cfHtmlFragment(const QByteArray &cfHtml)
{
    static const QRegularExpression kStart(QStringLiteral("StartFragment:(\\d+)"));
    static const QRegularExpression kEnd(QStringLiteral("EndFragment:(\\d+)"));
    const QString header = QString::fromLatin1(cfHtml.left(400));
    const QRegularExpressionMatch start = kStart.match(header);
    const QRegularExpressionMatch end = kEnd.match(header);
    if (!start.hasMatch() || !end.hasMatch())
        return {};
    const qsizetype from = start.captured(1).toLongLong();
    const qsizetype to = end.captured(1).toLongLong();
    if (from < 0 || to < from || to > cfHtml.size())
        return {};
    return QString::fromUtf8(cfHtml.mid(from, to - from));
}

} // namespace

ClipboardContent contentOfSnapshot(const ClipboardSnapshot &snapshot)
{
    ClipboardContent content;
    if (snapshot.unicodeText)
        content.plainText = *snapshot.unicodeText;
    if (snapshot.richText)
        content.richText = *snapshot.richText;
    if (snapshot.html)
        content.html = cfHtmlFragment(*snapshot.html);
    if (snapshot.bitmap)
        content.bitmap = *snapshot.bitmap;
    if (snapshot.enhMetafile)
        content.enhMetafile = *snapshot.enhMetafile;
    if (snapshot.files)
        content.files = *snapshot.files;
    return content;
}

QMimeData *mimeDataOfTargets(const QByteArrayList &targets, const QByteArrayList &data)
{
    // Text targets in the order their text is taken: the UTF-8 ones first, Latin-1 last.
    static const QByteArrayList kText = {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "TEXT", "STRING"};
    static const QByteArrayList kOnlyForTheOwner = {"PIXMAP", "BITMAP", "DRAWABLE", "application/x-qt-image"};

    auto *mime = new QMimeData;
    std::optional<QString> text;
    for (const QByteArray &target : kText) {
        const qsizetype i = targets.indexOf(target);
        if (i >= 0 && !text)
            text = decodeText(target, data.value(i));
    }
    if (text)
        mime->setText(*text);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QByteArray &target = targets.at(i);
        // The UTF-8 text under its MIME name stays; Qt derives the other text targets from the text.
        const bool derived = kText.contains(target) && target != "text/plain;charset=utf-8";
        if (derived || kOnlyForTheOwner.contains(target) || isMetaTarget(target))
            continue;
        mime->setData(QString::fromLatin1(target), data.value(i));
    }
    return mime;
}

} // namespace nim::clipformat
