#include "platform/x11/ClipboardFormats.h"
#include "platform/CfHtml.h"

#include "platform/BmpCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

namespace nim::clipformat {

namespace {

QByteArray withoutTrailingNuls(QByteArray data)
{
    while (data.endsWith('\0'))
        data.chop(1);
    return data;
}

/// Lower case without blanks, so "text/plain; charset=UTF-8" and "text/plain;charset=utf-8" compare equal.
QByteArray normalised(const QByteArray &target)
{
    QByteArray result = target.toLower();
    result.replace(' ', QByteArray());
    return result;
}

bool isEmfTarget(const QByteArray &target)
{
    const QByteArray name = normalised(target);
    return name == normalised(kLibreOfficeEmf) || name == "image/x-emf" || name == "image/emf";
}

bool isWmfTarget(const QByteArray &name)
{
    return name == "image/x-wmf" || name == "image/wmf";
}

QString decodeUtf8(const QByteArray &data, bool *valid = nullptr)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

/// The text of the first text target that gave data; nullopt when none did.
std::optional<QString> obtainedText(const TargetPlan &plan, const FetchedTargets &fetched)
{
    for (const QByteArray &target : plan.text) {
        const auto it = fetched.constFind(target);
        if (it != fetched.constEnd() && it->has_value())
            return decodeText(target, **it);
    }
    return std::nullopt;
}

/// Whether the owner offers real text, and that text when it was obtained. Image viewers and file managers offer
/// the file names as text as well; such a copy is a picture or a file list, not text.
std::pair<bool, std::optional<QString>> realText(const TargetPlan &plan, const FetchedTargets &fetched)
{
    if (plan.text.isEmpty())
        return {false, std::nullopt};
    std::optional<QString> text = obtainedText(plan, fetched);
    if (text && plan.offersPictureOrFiles() && isFileReferenceText(*text))
        return {false, std::nullopt};
    return {true, text};
}

// File URIs are read and written by hand: QUrl turns noncharacters such as U+FFFF into U+FFFD, which names
// another file, and reads a path that starts with two slashes as the network share //host/share.
std::optional<QString> localPathFromUri(const QByteArray &line)
{
    constexpr qsizetype kSchemeLength = 5;
    if (line.size() < kSchemeLength || qstrnicmp(line.constData(), "file:", kSchemeLength) != 0)
        return std::nullopt;
    QByteArray rest = line.mid(kSchemeLength);
    // A query or a fragment is no part of the path.
    for (const char end : {'?', '#'}) {
        if (const qsizetype at = rest.indexOf(end); at >= 0)
            rest.truncate(at);
    }
    if (rest.startsWith("//")) {
        const qsizetype pathStart = rest.indexOf('/', 2);
        if (pathStart < 0)
            return std::nullopt;
        const QString host = QString::fromUtf8(QByteArray::fromPercentEncoding(rest.mid(2, pathStart - 2)));
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
            host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        rest.remove(0, pathStart);
    }
    if (!rest.startsWith('/'))
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(rest));
}

/// The file: URI of a local path: its UTF-8 bytes percent-encoded, all but letters, digits, "-._~" and "/".
QByteArray fileUri(const QString &path)
{
    return "file://" + path.toUtf8().toPercentEncoding("/");
}

std::optional<QStringList> parseUriLines(const QList<QByteArray> &lines)
{
    QStringList paths;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        std::optional<QString> path = localPathFromUri(line);
        if (!path)
            return std::nullopt;
        paths.append(*path);
    }
    if (paths.isEmpty())
        return std::nullopt;
    return paths;
}

} // namespace

bool isMetaTarget(const QByteArray &target)
{
    static const QList<QByteArray> kMeta = {"TARGETS",         "TIMESTAMP",    "MULTIPLE",
                                            "SAVE_TARGETS",    "DELETE",       "INSERT_SELECTION",
                                            "INSERT_PROPERTY", "TARGET_SIZES", "LENGTH"};
    return kMeta.contains(target);
}

TargetPlan planTargets(const QList<QByteArray> &targets)
{
    static const QList<QByteArray> kTextTargets = {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING",
                                                   "TEXT"};
    static const QList<QByteArray> kRichTextTargets = {"text/rtf", "text/richtext", "application/rtf"};
    static const QList<QByteArray> kSourceUrlTargets = {"text/x-moz-url-priv", "chromium/x-source-url"};
    static const QList<QByteArray> kFileListTargets = {"text/uri-list", "x-special/gnome-copied-files"};
    static const QList<QByteArray> kSecretTargets = {"x-kde-passwordManagerHint", "text/x-kde-passwordManagerHint"};

    // The exact spelling the owner used is what must be asked for.
    QHash<QByteArray, QByteArray> offered;
    QList<QByteArray> images;
    for (const QByteArray &target : targets) {
        if (target.isEmpty() || isMetaTarget(target))
            continue;
        const QByteArray name = normalised(target);
        offered.insert(name, target);
        if (name.startsWith("image/") && !isEmfTarget(target) && !isWmfTarget(name))
            images.append(target);
    }
    const auto first = [&](const QList<QByteArray> &candidates) {
        for (const QByteArray &candidate : candidates) {
            const QByteArray found = offered.value(normalised(candidate));
            if (!found.isEmpty())
                return found;
        }
        return QByteArray();
    };

    TargetPlan plan;
    for (const QByteArray &candidate : kTextTargets) {
        const QByteArray found = offered.value(normalised(candidate));
        if (!found.isEmpty())
            plan.text.append(found);
    }
    plan.html = first({"text/html"});
    plan.sourceUrl = first(kSourceUrlTargets);
    plan.richText = first(kRichTextTargets);
    plan.image = first({"image/png", "image/bmp"});
    if (plan.image.isEmpty() && !images.isEmpty()) {
        // One more picture target: the first one Qt can decode, else the first offered.
        const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
        plan.image = images.constFirst();
        for (const QByteArray &image : std::as_const(images)) {
            if (readable.contains(normalised(image))) {
                plan.image = image;
                break;
            }
        }
    }
    plan.enhMetafile = first({kLibreOfficeEmf, "image/x-emf", "image/emf"});
    plan.fileList = first(kFileListTargets);
    plan.secretHint = first(kSecretTargets);
    return plan;
}

QByteArray nextTargetToFetch(const TargetPlan &plan, const FetchedTargets &fetched)
{
    const auto wanted = [&](const QByteArray &target) {
        return !target.isEmpty() && !fetched.contains(target);
    };
    const auto obtained = [&](const QByteArray &target) {
        return fetched.value(target).has_value();
    };

    if (wanted(plan.secretHint))
        return plan.secretHint;
    if (wanted(plan.html))
        return plan.html;
    if (wanted(plan.sourceUrl) && obtained(plan.html))
        return plan.sourceUrl;
    if (wanted(plan.richText))
        return plan.richText;
    for (const QByteArray &target : plan.text) {
        if (!fetched.contains(target))
            return target;
        if (obtained(target))
            break;
    }
    // Pictures and file lists count only when there is no real text.
    const auto [textOffered, text] = realText(plan, fetched);
    if (textOffered && text)
        return {};
    if (wanted(plan.image))
        return plan.image;
    if ((plan.image.isEmpty() || !obtained(plan.image)) && wanted(plan.enhMetafile))
        return plan.enhMetafile;
    if (plan.image.isEmpty() && plan.enhMetafile.isEmpty() && wanted(plan.fileList))
        return plan.fileList;
    return {};
}

ClipboardSnapshot buildSnapshot(const TargetPlan &plan, const FetchedTargets &fetched)
{
    ClipboardSnapshot snapshot;
    const auto data = [&](const QByteArray &target) {
        return target.isEmpty() ? std::optional<QByteArray>() : fetched.value(target);
    };

    if (const auto hint = data(plan.secretHint))
        snapshot.secret = isSecretHint(*hint);

    const auto [textOffered, text] = realText(plan, fetched);
    if (textOffered) {
        snapshot.setOffered(ClipFormat::UnicodeText);
        snapshot.setOffered(ClipFormat::Text);
        snapshot.unicodeText = text;
    }
    if (!plan.html.isEmpty()) {
        snapshot.setOffered(ClipFormat::Html);
        if (const auto html = data(plan.html)) {
            const auto url = data(plan.sourceUrl);
            snapshot.html = makeCfHtml(decodeHtml(*html), url ? decodeSourceUrl(plan.sourceUrl, *url) : QString());
        }
    }
    if (!plan.richText.isEmpty()) {
        snapshot.setOffered(ClipFormat::RichText);
        if (const auto rtf = data(plan.richText))
            snapshot.richText = withoutTrailingNuls(*rtf);
    }
    if (!plan.image.isEmpty()) {
        snapshot.setOffered(ClipFormat::Bitmap);
        if (const auto image = data(plan.image))
            snapshot.bitmap = decodeImage(*image);
    }
    if (!plan.enhMetafile.isEmpty()) {
        snapshot.setOffered(ClipFormat::EnhMetafile);
        snapshot.setOffered(ClipFormat::MetafilePict);
        if (const auto emf = data(plan.enhMetafile); emf && looksLikeEmf(*emf))
            snapshot.enhMetafile = *emf;
    }
    if (!plan.fileList.isEmpty()) {
        snapshot.setOffered(ClipFormat::HDrop);
        if (const auto list = data(plan.fileList)) {
            snapshot.files =
                plan.fileList == "x-special/gnome-copied-files" ? parseGnomeCopiedFiles(*list) : parseUriList(*list);
        }
    }
    return snapshot;
}

QString decodeText(const QByteArray &target, const QByteArray &data)
{
    const QByteArray bytes = withoutTrailingNuls(data);
    if (target == "STRING")
        return QString::fromLatin1(bytes);
    bool valid = true;
    QString text = decodeUtf8(bytes, &valid);
    // TEXT lets the owner choose the encoding; the older ones answer in Latin-1.
    if (!valid && target == "TEXT")
        return QString::fromLatin1(bytes);
    return text;
}

bool isFileReferenceText(const QString &text)
{
    QString lines = text;
    lines.remove(QChar(0));
    int references = 0;
    for (const QStringView line : QStringView(lines).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!trimmed.startsWith(u"file:", Qt::CaseInsensitive) && !trimmed.startsWith(u'/'))
            return false;
        ++references;
    }
    return references > 0;
}

QString decodeHtml(const QByteArray &data)
{
    QString html;
    if (data.startsWith("\xFF\xFE"))
        html = QStringDecoder(QStringDecoder::Utf16LE).decode(data.mid(2));
    else if (data.startsWith("\xFE\xFF"))
        html = QStringDecoder(QStringDecoder::Utf16BE).decode(data.mid(2));
    else if (data.startsWith("\xEF\xBB\xBF"))
        html = decodeUtf8(data.mid(3));
    else
        html = decodeUtf8(data);
    while (html.endsWith(QChar(0)))
        html.chop(1);
    // Firefox puts a charset declaration in front of the fragment; it is not part of what was copied.
    static const QRegularExpression kCharsetMeta(QStringLiteral("^\\s*<meta\\b[^>]*charset[^>]*>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    html.remove(kCharsetMeta);
    return html;
}

QString decodeSourceUrl(const QByteArray &target, const QByteArray &data)
{
    QString url;
    if (target == "text/x-moz-url-priv") {
        if (data.startsWith("\xFF\xFE"))
            url = QStringDecoder(QStringDecoder::Utf16LE).decode(data.mid(2));
        else if (data.startsWith("\xFE\xFF"))
            url = QStringDecoder(QStringDecoder::Utf16BE).decode(data.mid(2));
        else
            url = QStringDecoder(QStringDecoder::Utf16LE).decode(data);
    } else {
        url = decodeUtf8(data);
    }
    url.replace(QChar(0), QLatin1Char('\n'));
    return url.section(QLatin1Char('\n'), 0, 0).trimmed();
}

std::optional<QStringList> parseUriList(const QByteArray &data)
{
    return parseUriLines(withoutTrailingNuls(data).split('\n'));
}

std::optional<QStringList> parseGnomeCopiedFiles(const QByteArray &data)
{
    QList<QByteArray> lines = withoutTrailingNuls(data).split('\n');
    const QByteArray operation = lines.takeFirst().trimmed();
    if (operation != "copy" && operation != "cut")
        return std::nullopt;
    return parseUriLines(lines);
}

bool isSecretHint(const QByteArray &data)
{
    return withoutTrailingNuls(data).trimmed() == "secret";
}

std::optional<QImage> decodeImage(const QByteArray &data)
{
    QImage image;
    if (data.startsWith("BM")) {
        // Our own reader: Qt's refuses the 52- and 56-byte headers, leaves pixels that an RLE stream does not
        // reach unwritten and scales 16-bit channels without filling the low bits.
        image = BmpCodec::read(data);
    } else if (!data.isEmpty()) {
        image.loadFromData(data);
    }
    if (image.isNull())
        return std::nullopt;
    return image;
}

bool looksLikeEmf(const QByteArray &data)
{
    constexpr quint32 kEmrHeader = 1;
    return data.size() >= 88 && qFromLittleEndian<quint32>(data.constData()) == kEmrHeader && data.mid(40, 4) == " EMF";
}

QByteArray encodeUriList(const QStringList &paths)
{
    QByteArray list;
    for (const QString &path : paths)
        list += fileUri(path) + "\r\n";
    return list;
}

QByteArray encodeGnomeCopiedFiles(const QStringList &paths)
{
    QByteArray list = "copy";
    for (const QString &path : paths)
        list += '\n' + fileUri(path);
    return list;
}

QMimeData *makeMimeData(const ClipboardContent &content)
{
    auto *mime = new QMimeData;
    QString text = content.plainText;
    if (text.isEmpty() && !content.files.isEmpty())
        text = content.files.join(QLatin1Char('\n'));
    if (!text.isEmpty())
        mime->setText(text);
    if (!content.richText.isEmpty()) {
        mime->setData(QStringLiteral("text/rtf"), content.richText);
        mime->setData(QStringLiteral("text/richtext"), content.richText);
    }
    if (!content.html.isEmpty())
        mime->setHtml(content.html);
    if (!content.enhMetafile.isEmpty()) {
        mime->setData(QString::fromLatin1(kLibreOfficeEmf), content.enhMetafile);
        // Programs without EMF support take the rendering.
        if (!content.bitmap.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            content.bitmap.save(&buffer, "PNG");
            mime->setData(QStringLiteral("image/png"), png);
        }
    } else if (!content.bitmap.isNull()) {
        mime->setImageData(content.bitmap);
    }
    if (!content.files.isEmpty()) {
        mime->setData(QStringLiteral("text/uri-list"), encodeUriList(content.files));
        mime->setData(QStringLiteral("x-special/gnome-copied-files"), encodeGnomeCopiedFiles(content.files));
    }
    return mime;
}

} // namespace nim::clipformat
