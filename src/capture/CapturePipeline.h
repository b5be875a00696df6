#pragma once

#include "capture/CaptureRules.h"
#include "platform/Desktop.h"
#include "store/Clip.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nim {

class ClipStore;
class ClipDateFormat;
class Desktop;
class PictureBuffer;
class Settings;
class TextBuffer;
struct ClipboardSnapshot;

/// Turns one clipboard change into at most one clip: the gate, the source of the copy, the content in a
/// fixed order of formats, repeat and size tests, the capture rules and the store.
class CapturePipeline : public QObject
{
    Q_OBJECT

public:
    /// What the pipeline asks of the rest of the program; every hook may be left empty.
    struct Hooks
    {
        std::function<bool(WindowHandle)> isMainWindow;      ///< the window is the main window
        std::function<std::optional<QString>()> askComments; ///< the comments prompt; empty when cancelled
        std::function<void(const QString &file)> playSound;
        /// Pastes the clipboard into the window with exactly this title (a rule's paste window).
        std::function<void(const QString &title)> pasteIntoWindow;
    };

    /// The clip gathered during one capture: its content as stored and what its row and the rules need.
    struct Candidate
    {
        ClipKind kind = ClipKind::Text;
        QByteArray content; ///< the bytes stored as the clip's content
        qint64 size = 0;    ///< the size figure of the row: the content's length when it was read
        QString name;
        QString window;
        QString address;
        QString notes;         ///< stored as the clip's notes unless the comments prompt is shown
        qint64 categoryId = 0; ///< where the clip goes
        bool prompt = false;   ///< ask for comments after storing
        QString pasteWindow;   ///< the paste window a rule chose: the clipboard is pasted there afterwards
    };

    CapturePipeline(ClipStore &store, const Settings &settings, TextBuffer &editCache, PictureBuffer &imageCache,
                    Desktop &desktop, CaptureRules &rules, Hooks hooks, QObject *parent = nullptr);
    ~CapturePipeline() override;

    /// Captures the change described by `snapshot` (the clipboard as it was at that change).
    void CaptureClipboard(const ClipboardSnapshot &snapshot);

    /// Stores the candidate as a clip and returns its id. In append mode a text is added to the newest clip of
    /// its category instead (the text buffer holding its text), and that clip's id is returned.
    qint64 StoreClip(const Candidate &candidate);

    /// Set just before the program writes the clipboard, so that the write is not captured.
    void setSelfCopy() { m_selfCopy = true; }
    void clearSelfCopy() { m_selfCopy = false; }
    bool selfCopy() const { return m_selfCopy; }
    /// Set by the screen capture so that its clipboard write is captured although our window is in front.
    void setCaptureOwnWindow() { m_captureOwnWindow = true; }

    const QString &lastClipText() const { return m_lastClipText; }
    void setLastClipText(const QString &text) { m_lastClipText = text; }

    void setCaptureOn(bool on) { m_captureOn = on; }
    bool captureOn() const { return m_captureOn; }
    void setAppendMode(bool on) { m_appendMode = on; }
    bool appendMode() const { return m_appendMode; }
    /// The category new clips go to when no rule sends them elsewhere.
    void setDefaultCategoryId(qint64 id) { m_defaultCategoryId = id; }
    qint64 defaultCategoryId() const { return m_defaultCategoryId; }

signals:
    /// A clip was stored (`appended`: text was added to the newest clip of the category instead).
    void clipStored(qint64 clipId, qint64 categoryId, bool appended);
    /// Capturing an item failed; nothing or only the complete clip was stored.
    void captureFailed(const QString &message);

private:
    bool gateOpen(WindowHandle front) const;
    void gatherSource(const ClipboardSnapshot &snapshot, WindowHandle front, Candidate &candidate);
    bool readContent(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readRichText(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readPicture(const ClipboardSnapshot &snapshot, ClipKind kind, Candidate &candidate);
    bool readFileList(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readPlainText(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool isRepeat(const QString &rememberedText);
    void rulesAndStore(Candidate &candidate);

    ClipStore &m_store;
    const Settings &m_settings;
    TextBuffer &m_editCache;
    PictureBuffer &m_imageCache;
    Desktop &m_desktop;
    CaptureRules &m_rules;
    Hooks m_hooks;
    std::unique_ptr<ClipDateFormat> m_dateFormat;

    bool m_selfCopy = false;
    bool m_captureOwnWindow = false;
    bool m_captureOn = true;
    bool m_appendMode = false;
    qint64 m_defaultCategoryId = 0;
    QString m_lastClipText;
};

} // namespace nim
