#pragma once

#include "tools/ClipExport.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace nim {

class ClipPane;
class ClipStore;
class Settings;
class TextBuffer;

/// Merging clips, saving the shown clip to a file and exporting the clip list. Files are written through a
/// temporary file that replaces the chosen one only when complete, so a failure leaves nothing half-written.
class ClipOutput : public QObject
{
    Q_OBJECT

public:
    /// What the commands ask of the main window.
    struct Hooks
    {
        /// The save-file dialog: a caption-less filter list ("Name (*.ext)" entries); empty when cancelled.
        std::function<QString(const QStringList &filters)> askFileName;
        /// The capture buffer a merge works in (default: one of its own).
        std::function<TextBuffer &()> editCache;
        /// Stores the merged text, which the edit cache holds in rich mode, as a clip; `size` is its length.
        std::function<void(qint64 size)> storeMerged;
        /// The clip shown in the pane (0: none) and its stored type.
        std::function<qint64()> shownClipId;
        /// The rows of the clip list in their order.
        std::function<ExportList()> listRows;
        /// An error message naming the file.
        std::function<void(const QString &message)> error;
    };

    ClipOutput(ClipPane &pane, ClipStore &store, Settings &settings, Hooks hooks, QObject *parent = nullptr);
    ~ClipOutput() override;

    /// The plain text of merging `clipIds` (in list order; pictures left out): each clip's text after a line
    /// break. Leaves the text in the edit cache, in rich mode, in the plain-text font.
    QString mergeClips(const QList<qint64> &clipIds);
    /// Merge to Clip.
    void mergeToClip(const QList<qint64> &clipIds);
    /// Merge to File.
    void mergeToFile(const QList<qint64> &clipIds);
    /// Save As: the text or picture the pane shows; nothing when it shows comments or a web page.
    void saveAs();
    /// Export Category List.
    void exportList();

private:
    bool write(const QString &path, const QByteArray &bytes);
    QByteArray plainTextFile(const QString &text) const;

    ClipPane &m_pane;
    ClipStore &m_store;
    Settings &m_settings;
    TextBuffer &editCache();

    Hooks m_hooks;
    std::unique_ptr<TextBuffer> m_ownBuffer;
};

} // namespace nim
