#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

namespace nim {

class CapturePipeline;
class Clipboard;
class ScreenPictures;

/// The screen commands: a picture of the whole desktop, or of a rectangle the user drags on a still picture of
/// it, put on the clipboard as a bitmap with the main window out of the way. The clipboard change is stored by
/// the capture pipeline like any copied picture.
class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    /// Tells the caller which rectangle of the still picture the user chose; nothing when dismissed.
    using AreaChosen = std::function<void(const std::optional<QRect> &area)>;

    struct Hooks
    {
        std::function<void()> hideMainWindow;
        std::function<void()> showMainWindow;
        /// Shows the still picture over the desktop for the user to drag a rectangle on; calls back once.
        std::function<void(const QImage &still, const QRect &desktop, AreaChosen done)> pickArea;
    };

    ScreenCapture(ScreenPictures &screen, Clipboard &clipboard, CapturePipeline &pipeline, Hooks hooks,
                  QObject *parent = nullptr);

    /// Puts a picture of the whole desktop on the clipboard.
    void CaptureScreen1Click();
    /// Puts a picture of a rectangle the user drags on the clipboard.
    void CaptureScreenArea1Click();

    /// True from a command until its picture is on the clipboard or it was dismissed.
    bool busy() const { return m_busy; }
    /// How long the main window has to get out of the way before the picture is taken.
    void setDelay(int milliseconds) { m_delayMs = milliseconds; }
    static constexpr int kDelayMs = 500;

signals:
    /// The command ended: `written` when a picture went onto the clipboard.
    void finished(bool written);
    /// The picture could not be taken or written.
    void failed(const QString &message);

private:
    void start(bool area);
    void takePicture(bool area);
    void write(const QImage &picture);
    void end(bool written);

    ScreenPictures &m_screen;
    Clipboard &m_clipboard;
    CapturePipeline &m_pipeline;
    Hooks m_hooks;
    int m_delayMs = kDelayMs;
    bool m_busy = false;
};

} // namespace nim
