#pragma once

#include "platform/PlatformResult.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

/// The clipboard formats the capture and paste code speaks of, in the desktop-neutral names it uses.
enum class ClipFormat
{
    UnicodeText,  ///< Unicode text
    Text,         ///< 8-bit text; offered whenever Unicode text is
    RichText,     ///< "Rich Text Format"
    Html,         ///< "HTML Format" in its CF_HTML form (header lines, SourceURL:, fragment)
    Bitmap,       ///< a bitmap picture
    MetafilePict, ///< metafile picture; offered whenever an enhanced metafile is
    EnhMetafile,  ///< enhanced metafile (EMF bytes)
    HDrop         ///< a list of dropped or copied files
};

/// What the clipboard held at one change, as fetched once by the adapter. The capture code "opens the
/// clipboard" on a snapshot: it asks which formats are offered and which data could be obtained, and never
/// blocks on another program.
struct ClipboardSnapshot
{
    quint32 sequence = 0;   ///< the sequence number of the change this snapshot belongs to
    bool canOpen = true;    ///< false when the clipboard could not be read at all
    bool secret = false;    ///< a password manager marked the content as secret: never store it
    bool ownedByUs = false; ///< the content was written by this program
    bool reoffered = false; ///< this program put back content whose owner had ended: no new copy
    quint32 offered = 0;    ///< bit set of ClipFormat values announced by the owner

    /// Data that could be obtained; an empty optional means "offered but cannot be obtained" (or not offered).
    std::optional<QString> unicodeText;
    std::optional<QByteArray> richText; ///< RTF bytes
    std::optional<QByteArray> html;     ///< CF_HTML text, UTF-8
    std::optional<QImage> bitmap;
    std::optional<QByteArray> enhMetafile; ///< EMF bytes
    std::optional<QStringList> files;      ///< local paths, in the owner's order

    static constexpr quint32 bit(ClipFormat format) { return 1u << static_cast<quint32>(format); }
    /// True when the owner announced the format (data may still be unobtainable).
    bool isOffered(ClipFormat format) const { return (offered & bit(format)) != 0; }
    void setOffered(ClipFormat format) { offered |= bit(format); }
    /// True when the format's data is in the snapshot.
    bool hasData(ClipFormat format) const;
};

/// Content to put on the clipboard. Only the members that are set are offered.
struct ClipboardContent
{
    QString plainText;
    QByteArray richText; ///< RTF, offered with the plain text
    QString html;        ///< HTML rendered from the rich text, offered with it
    QImage bitmap;
    QByteArray enhMetafile; ///< EMF bytes; offer a rendering in `bitmap` for programs without EMF
    QStringList files;      ///< local paths

    bool isEmpty() const;
};

/// The system clipboard: one change notification per change on the UI thread, snapshots of its content,
/// and writing content back.
class Clipboard : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Clipboard() override = default;

    /// True when this adapter can see the desktop's clipboard.
    virtual bool isAvailable() const = 0;
    /// The content as of the most recent change notification.
    virtual ClipboardSnapshot snapshot() const = 0;
    /// A number that changes with every change of the clipboard.
    virtual quint32 sequenceNumber() const = 0;
    /// Offers the content on the clipboard; this is itself a change and is notified like any other.
    virtual PlatformResult write(const ClipboardContent &content) = 0;
    /// Offers `text` as the mouse selection (X11 PRIMARY), which terminals paste on Shift+Insert.
    virtual PlatformResult writeSelection(const QString &text) = 0;

    // Keeping the clipboard and watching the mouse selection.

    /// Takes (or gives up) the clipboard-manager role: content that programs hand over when they end is kept,
    /// and kept content is offered again when its owner ends without handing it over.
    virtual void setManagerEnabled(bool on) = 0;
    /// The content of change `sequence` was kept by capture; only such content is ever offered again (never a
    /// secret, never content capture skipped). Ignored when a newer change has happened since.
    virtual void keepForReoffer(quint32 sequence) = 0;
    /// Starts or stops watching the mouse selection; `selectionSettled` is emitted only while watching.
    virtual void setSelectionWatched(bool on) = 0;

signals:
    /// Emitted once per clipboard change, on the UI thread, with the content fetched for it.
    void changed(const nim::ClipboardSnapshot &snapshot);
    /// The mouse selection settled (the button was released and the selection stayed unchanged for a moment),
    /// with its content.
    void selectionSettled(const nim::ClipboardSnapshot &snapshot);
};

} // namespace nim

Q_DECLARE_METATYPE(nim::ClipboardSnapshot)
