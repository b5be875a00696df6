#pragma once

#include "platform/Clipboard.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

/// How X11 selection targets become the clipboard formats the capture code speaks of, and back. Pure functions:
/// no display needed.
namespace nim::clipformat {

/// LibreOffice's name for an enhanced metafile; other programs' EMF targets are read too.
inline constexpr char kLibreOfficeEmf[] = "application/x-openoffice-emf;windows_formatname=\"Image EMF\"";

/// The targets of one owner that matter to us, each the best of its kind (empty when not offered).
struct TargetPlan
{
    QList<QByteArray> text; ///< real text targets, best first
    QByteArray html;
    QByteArray sourceUrl; ///< the page address that goes with the HTML
    QByteArray richText;
    QByteArray image; ///< the one picture target to read
    QByteArray enhMetafile;
    QByteArray fileList;
    QByteArray secretHint;

    bool offersPictureOrFiles() const { return !image.isEmpty() || !enhMetafile.isEmpty() || !fileList.isEmpty(); }
};

/// The bytes fetched per target; nullopt when the owner refused or the transfer failed.
using FetchedTargets = QHash<QByteArray, std::optional<QByteArray>>;

/// True for the protocol targets that carry no content (TARGETS, TIMESTAMP, MULTIPLE, SAVE_TARGETS, ...).
bool isMetaTarget(const QByteArray &target);
/// Sorts an owner's target list into the targets worth reading.
TargetPlan planTargets(const QList<QByteArray> &targets);
/// The next target the capture order can need, given what was fetched so far; empty when nothing more is needed.
QByteArray nextTargetToFetch(const TargetPlan &plan, const FetchedTargets &fetched);
/// The formats announced and the data obtained, as the capture code reads them.
ClipboardSnapshot buildSnapshot(const TargetPlan &plan, const FetchedTargets &fetched);

/// The text of a text target: UTF-8 for the UTF-8 targets, Latin-1 for STRING; trailing NULs dropped.
QString decodeText(const QByteArray &target, const QByteArray &data);
/// True when every line of the text is a file: URI or an absolute path (what file and image copies offer as text).
bool isFileReferenceText(const QString &text);
/// The HTML of a text/html target: UTF-8, or UTF-16 with a byte-order mark; a leading charset <meta> is dropped.
QString decodeHtml(const QByteArray &data);
/// The page address of text/x-moz-url-priv (UTF-16LE) or chromium/x-source-url (UTF-8): first line, trimmed.
QString decodeSourceUrl(const QByteArray &target, const QByteArray &data);
/// Local paths of a text/uri-list; nullopt when a line is not a local file: URI or the list is empty.
std::optional<QStringList> parseUriList(const QByteArray &data);
/// Local paths of x-special/gnome-copied-files ("copy" or "cut", then URIs); nullopt when malformed.
std::optional<QStringList> parseGnomeCopiedFiles(const QByteArray &data);
/// True when a password manager's hint target holds "secret".
bool isSecretHint(const QByteArray &data);
/// The picture in an image target (.bmp files through BmpCodec, other formats through Qt); nullopt when it cannot
/// be decoded.
std::optional<QImage> decodeImage(const QByteArray &data);
/// True when the bytes start like an enhanced metafile (EMR_HEADER with the " EMF" signature).
bool looksLikeEmf(const QByteArray &data);

/// A text/uri-list for local paths: percent-encoded file: URIs, CRLF after each.
QByteArray encodeUriList(const QStringList &paths);
/// x-special/gnome-copied-files for local paths: "copy", then one URI per line.
QByteArray encodeGnomeCopiedFiles(const QStringList &paths);
/// The MIME data that offers `content` to other programs; the caller owns it.
QMimeData *makeMimeData(const ClipboardContent &content);

} // namespace nim::clipformat
