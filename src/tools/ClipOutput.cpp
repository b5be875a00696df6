#include "tools/ClipOutput.h"

#include "tools/ClipPane.h"

#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPalette>
#include <QTextEdit>

namespace nim {

namespace {

constexpr const char *kRtfFilters[] = {QT_TRANSLATE_NOOP("nim::ClipOutput", "Rich Text Files (*.rtf)"),
                                       QT_TRANSLATE_NOOP("nim::ClipOutput", "Text Files (*.txt)"),
                                       QT_TRANSLATE_NOOP("nim::ClipOutput", "All Files (*)")};
constexpr const char *kPictureFilters[] = {QT_TRANSLATE_NOOP("nim::ClipOutput", "Bitmap (*.bmp)"),
                                           QT_TRANSLATE_NOOP("nim::ClipOutput", "JPEG (*.jpg)"),
                                           QT_TRANSLATE_NOOP("nim::ClipOutput", "All Files (*)")};
constexpr const char *kExportFilters[] = {
    QT_TRANSLATE_NOOP("nim::ClipOutput", "Text File (*.txt)"), QT_TRANSLATE_NOOP("nim::ClipOutput", "CSV File (*.csv)"),
    QT_TRANSLATE_NOOP("nim::ClipOutput", "HTML File (*.htm)"), QT_TRANSLATE_NOOP("nim::ClipOutput", "All Files (*)")};

template <size_t N>
QStringList filters(const char *const (&texts)[N])
{
    QStringList list;
    for (const char *text : texts)
        list.append(ClipOutput::tr(text));
    return list;
}

bool hasSuffix(const QString &path, const char *suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace

ClipOutput::ClipOutput(ClipPane &pane, ClipStore &store, Settings &settings, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_store(store)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{}

ClipOutput::~ClipOutput() = default;

TextBuffer &ClipOutput::editCache()
{
    if (m_hooks.editCache)
        return m_hooks.editCache();
    if (!m_ownBuffer)
        m_ownBuffer = std::make_unique<TextBuffer>();
    return *m_ownBuffer;
}

QString ClipOutput::mergeClips(const QList<qint64> &clipIds)
{
    editCache().setMode(TextBuffer::Mode::Rich);
    editCache().setDefaultFormat(m_settings.value(setting::kDefFont), int(m_settings.value(setting::kDefSize)));
    QString merged;
    ClipsTable &clips = m_store.clips();
    for (const qint64 id : clipIds) {
        const std::optional<Clip> clip = clips.clip(id);
        if (!clip || isPictureType(clip->type.trimmed()))
            continue;
        // A clip without content adds its line break only.
        merged += QLatin1String("\r\n") + TextBuffer::plainTextOf(clips.ReadBlob(id));
    }
    editCache().setText(merged);
    return merged;
}

void ClipOutput::mergeToClip(const QList<qint64> &clipIds)
{
    if (clipIds.isEmpty())
        return;
    const QString merged = mergeClips(clipIds);
    if (m_hooks.storeMerged)
        m_hooks.storeMerged(merged.size());
    m_pane.showClipTab();
}

void ClipOutput::mergeToFile(const QList<qint64> &clipIds)
{
    if (clipIds.isEmpty() || !m_hooks.askFileName)
        return;
    const QString merged = mergeClips(clipIds);
    const QString path = m_hooks.askFileName(filters(kRtfFilters));
    if (path.isEmpty())
        return;
    if (hasSuffix(path, "rtf"))
        write(path, RtfWriter::write(editCache().document()));
    else
        write(path, plainTextFile(merged));
}

void ClipOutput::saveAs()
{
    if (!m_hooks.askFileName)
        return;
    const ClipPane::Page page = m_pane.visiblePage();
    if (page == ClipPane::Page::Picture) {
        const QString path = m_hooks.askFileName(filters(kPictureFilters));
        if (path.isEmpty())
            return;
        if (hasSuffix(path, "jpg") || hasSuffix(path, "jpeg")) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpg");
            if (!writer.write(m_pane.shownPicture().convertToFormat(QImage::Format_RGB32))) {
                if (m_hooks.error)
                    m_hooks.error(tr("Cannot create file %1").arg(path) + QLatin1String(" (") + writer.errorString() +
                                  QLatin1Char(')'));
                return;
            }
            write(path, jpeg);
            return;
        }
        // The picture in its own form (a bitmap file or a metafile), whatever the extension says.
        const qint64 clipId = m_hooks.shownClipId ? m_hooks.shownClipId() : 0;
        write(path, m_store.clips().ReadBlob(clipId));
        return;
    }
    if (page != ClipPane::Page::Text)
        return;
    const QString path = m_hooks.askFileName(filters(kRtfFilters));
    if (path.isEmpty())
        return;
    // What the editor shows, unsaved edits included.
    QTextDocument *document = m_pane.textEditor().document();
    if (hasSuffix(path, "rtf"))
        write(path, RtfWriter::write(*document));
    else
        write(path, plainTextFile(m_pane.textEditor().toPlainText()));
}

void ClipOutput::exportList()
{
    if (!m_hooks.askFileName || !m_hooks.listRows)
        return;
    const QString path = m_hooks.askFileName(filters(kExportFilters));
    if (path.isEmpty())
        return;
    const ClipExport::Format format = ClipExport::formatOf(path);
    if (format == ClipExport::Format::None)
        return;
    const ExportList list = m_hooks.listRows();
    switch (format) {
    case ClipExport::Format::Text:
        write(path, ClipExport::toText(list));
        break;
    case ClipExport::Format::Csv:
        if (!list.rows.isEmpty())
            write(path, ClipExport::toCsv(list));
        break;
    case ClipExport::Format::Html:
        if (!list.rows.isEmpty()) {
            const QColor header = QApplication::palette().color(QPalette::Mid);
            write(path, ClipExport::toHtml(list, !m_settings.value(setting::kDisableURLs), header));
        }
        break;
    case ClipExport::Format::None:
        break;
    }
}

bool ClipOutput::write(const QString &path, const QByteArray &bytes)
{
    QString message;
    if (ClipExport::writeFile(path, bytes, &message))
        return true;
    if (m_hooks.error)
        m_hooks.error(message);
    return false;
}

QByteArray ClipOutput::plainTextFile(const QString &text) const
{
    // The desktop's encoding is UTF-8; line ends as the other programs of the user's clips wrote them.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\n', QLatin1String("\r\n"));
    return (lines + QLatin1String("\r\n")).toUtf8();
}

} // namespace nim
