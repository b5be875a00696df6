#include "capture/ScreenCapture.h"
#include "capture/CapturePipeline.h"
#include "platform/Clipboard.h"
#include "platform/ScreenPictures.h"

#include <QPointer>
#include <QTimer>

namespace nim {

ScreenCapture::ScreenCapture(ScreenPictures &screen, Clipboard &clipboard, CapturePipeline &pipeline, Hooks hooks,
                             QObject *parent)
    : QObject(parent)
    , m_screen(screen)
    , m_clipboard(clipboard)
    , m_pipeline(pipeline)
    , m_hooks(std::move(hooks))
{}

void ScreenCapture::CaptureScreen1Click()
{
    start(false);
}

void ScreenCapture::CaptureScreenArea1Click()
{
    start(true);
}

void ScreenCapture::start(bool area)
{
    if (m_busy)
        return; // one picture at a time
    m_busy = true;
    if (m_hooks.hideMainWindow)
        m_hooks.hideMainWindow();
    // The window manager needs a moment to take the main window off the screen.
    QTimer::singleShot(m_delayMs, this, [this, area] { takePicture(area); });
}

void ScreenCapture::takePicture(bool area)
{
    const QImage desktop = m_screen.grabDesktop();
    if (desktop.isNull()) {
        emit failed(tr("The screen could not be read."));
        end(false);
        return;
    }
    if (!area || !m_hooks.pickArea) {
        write(desktop);
        return;
    }
    QPointer<ScreenCapture> self(this);
    m_hooks.pickArea(desktop, m_screen.desktopGeometry(), [self, desktop](const std::optional<QRect> &chosen) {
        if (!self)
            return;
        const QRect rect = chosen ? chosen->intersected(desktop.rect()) : QRect();
        if (rect.isEmpty())
            self->end(false); // dismissed: nothing goes onto the clipboard
        else
            self->write(desktop.copy(rect));
    });
}

void ScreenCapture::write(const QImage &picture)
{
    ClipboardContent content;
    content.bitmap = picture;
    // The main window is in front again by the time the change is handled: capture it all the same.
    m_pipeline.setCaptureOwnWindow();
    const PlatformResult result = m_clipboard.write(content);
    if (!result)
        emit failed(result.message());
    end(result.isOk());
}

void ScreenCapture::end(bool written)
{
    m_busy = false;
    if (m_hooks.showMainWindow)
        m_hooks.showMainWindow();
    emit finished(written);
}

} // namespace nim
