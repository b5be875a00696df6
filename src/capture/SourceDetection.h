#pragma once

#include "platform/BrowserAddress.h"
#include "platform/Desktop.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace nim {

class ClipStore;
class Settings;

/// How a browser's own address relates to the one its copy put on the clipboard.
enum class BrowserKind
{
    None,     ///< not a browser this program knows
    Fills,    ///< its address is used when the copy gave none (Chromium and its kin, Epiphany)
    Replaces, ///< its address replaces the copy's (Firefox, whose copy names only the site; Opera)
};

/// Which browser a window is, from its class name and the file name of its executable.
BrowserKind browserKind(const QString &windowClass, const QString &executablePath);

/// Where a clip came from on the web: keeps `BrowserURL`, the last address a browser in front showed, up to
/// date while a browser is in front, and decides the address of each new clip. Looking up an address never
/// holds up the user interface: when the answer for a stored clip comes later, the clip's address is
/// corrected in the store.
class SourceDetection : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool(WindowHandle)> isMainWindow; ///< the window is the main window
        /// The built-in browser's location while the main window shows it; nothing otherwise.
        std::function<std::optional<QString>()> webPaneAddress;
    };

    SourceDetection(ClipStore &store, const Settings &settings, Desktop &desktop, BrowserAddress &browser, Hooks hooks,
                    QObject *parent = nullptr);
    ~SourceDetection() override;

    /// The address a clip copied from `front` (titled `title`) gets, given the one its copy carried.
    QString SourceAddress(const QString &address, const QString &title, WindowHandle front);
    /// A capture begins: polling pauses.
    void captureStarted();
    /// The capture ended: polling goes on while a browser is in front.
    void captureEnded();
    /// A capture stored this clip; an address that comes in for it later corrects the clip's.
    void clipStored(qint64 clipId, qint64 categoryId, bool appended);

    /// The last address a browser showed; empty until one was read.
    const QString &browserURL() const { return m_browserUrl; }
    /// True while the browser in front is asked every `kPollMs`.
    bool polling() const { return m_timer.isActive(); }
    /// One turn of the polling: asks the browser in front for its address.
    void tick();

    /// The title text that marks Internet Explorer (no such browser here: the registry default).
    static inline const QString kIETitle = QStringLiteral("Microsoft Internet Explorer");
    static constexpr int kPollMs = 500;

signals:
    /// The address of a stored clip was corrected by an answer that came after it was stored.
    void clipAddressChanged(qint64 clipId, const QString &address);
    /// Writing a corrected address failed.
    void correctionFailed(const QString &message);

private:
    /// What one capture asked, kept until its answer.
    struct Capture
    {
        quint64 serial = 0; ///< the question asked for it; 0 when none is awaited
        QString address;    ///< the address the copy carried
        QString title;
        WindowHandle front = 0;
        qint64 clipId = 0;
        bool answered = false; ///< its answer came while the capture still ran
    };
    /// Most stored clips that wait for their address at once.
    static constexpr qsizetype kMaxAwaiting = 8;

    BrowserKind kindOf(WindowHandle window);
    std::optional<AddressRequest> requestFor(WindowHandle window, const QString &title);
    QString decide(const QString &address, const QString &title, WindowHandle front);
    void foregroundChanged(WindowHandle window);
    void addressRead(const AddressRequest &request, const QString &address);
    void correctClip(const Capture &capture);

    ClipStore &m_store;
    const Settings &m_settings;
    Desktop &m_desktop;
    BrowserAddress &m_browser;
    Hooks m_hooks;
    QTimer m_timer;
    QString m_browserUrl;
    WindowHandle m_browserUrlWindow = 0;
    WindowHandle m_front = 0;
    bool m_paused = false;
    quint64 m_serial = 0;
    std::optional<Capture> m_current; ///< the capture that runs now
    QList<Capture> m_awaiting;        ///< stored clips whose address may still be corrected, oldest first
    WindowHandle m_kindWindow = 0;    ///< the window whose kind was looked at last
    BrowserKind m_kind = BrowserKind::None;
};

} // namespace nim
