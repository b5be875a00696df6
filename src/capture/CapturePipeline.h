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
        std::function<bool(WindowHandle)> isMainWindow; ///< the window is the main window
        std::function<QString(const QString &address, const QString &window, WindowHandle front)> sourceAddress;
        std::function<void()> pauseTimer; ///< stop address polling during a capture
        std::function<void()> resumeTimer;
        std::function<bool()> browserTabShowing;             ///< the main window shows its web pane
        std::function<QString()> browserAddress;             ///< the address the web pane shows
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
        QString notes;            ///< stored as the clip's notes unless the comments prompt is shown
        qint64 categoryId = 0;    ///< where the clip goes
        bool prompt = false;      ///< ask for comments after storing
        QString pasteWindow;      ///< the paste window a rule chose: the clipboard is pasted there afterwards
        qint64 replaceClipId = 0; ///< a text clip whose content this text replaces instead of adding a clip
    };

    CapturePipeline(ClipStore &store, const Settings &settings, TextBuffer &editCache, PictureBuffer &imageCache,
                    Desktop &desktop, CaptureRules &rules, Hooks hooks, QObject *parent = nullptr);
    ~CapturePipeline() override;

    /// Captures the change described by `snapshot` (the clipboard as it was at that change). True when its
    /// content is kept: stored as a clip, or a repeat of the last text, which was stored.
    bool CaptureClipboard(const ClipboardSnapshot &snapshot);
    /// Captures a mouse selection as a text clip (its other formats are ignored). With `replaceClipId` set, the
    /// text replaces that clip's content, name and size instead of adding a clip. Returns the id of the clip
    /// stored or replaced; 0 when nothing was stored.
    qint64 CaptureSelection(const ClipboardSnapshot &snapshot, qint64 replaceClipId = 0);
    /// The clip the last capture stored, appended to or replaced; 0 before the first.
    qint64 lastStoredClipId() const { return m_lastStoredClipId; }

    /// Stores a text handed to the program (not copied) as a clip the way a copied text is stored: the
    /// repeat and size tests and the capture rules apply, as if it was copied in a window titled `window`.
    /// Returns the clip's id; 0 when nothing was stored. Throws when the store fails.
    qint64 captureText(const QString &text, const QString &window);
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
    void setLastClipText(const QString &text)
    {
        m_lastClipText = text;
        m_lastTextKept = true;
    }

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
    bool webPaneInFront(WindowHandle front) const;
    void gatherSource(const ClipboardSnapshot &snapshot, WindowHandle front, Candidate &candidate);
    bool readContent(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readRichText(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readPicture(const ClipboardSnapshot &snapshot, ClipKind kind, Candidate &candidate);
    bool readFileList(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool readPlainText(const ClipboardSnapshot &snapshot, Candidate &candidate);
    bool isRepeat(const QString &rememberedText);
    void rememberText();
    void noteStored(qint64 clipId, ClipKind kind);
    qint64 rulesAndStore(Candidate &candidate);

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
    bool m_lastTextKept = false; ///< the text in m_lastClipText was stored (not dropped by size or rules)
    bool m_repeat = false;       ///< the current capture ended as a repeat of the last text
    qint64 m_replaceClipId = 0;  ///< the clip the current selection capture replaces
    qint64 m_storedClipId = 0;   ///< what the current capture stored
    qint64 m_lastStoredClipId = 0;
};

} // namespace nim
