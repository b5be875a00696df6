#include "platform/x11/X11Clipboard.h"

#include "platform/x11/ClipboardFormats.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11SelectionReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nim {

X11Clipboard::X11Clipboard(X11Context &context, QObject *parent)
    : Clipboard(parent)
{
    qRegisterMetaType<nim::ClipboardSnapshot>();
    const xcb_setup_t *setup = xcb_get_setup(context.connection());
    m_reader = std::make_unique<X11SelectionReader>(setup->resource_id_base, setup->resource_id_mask);
    QObject::connect(m_reader.get(), &X11SelectionReader::changeRead, this, &X11Clipboard::takeSnapshot,
                     Qt::QueuedConnection);
    m_reader->start();
}

X11Clipboard::~X11Clipboard()
{
    // Stop the worker before anything it reports to goes away.
    m_reader.reset();
}

bool X11Clipboard::isAvailable() const
{
    return m_reader->isRunning();
}

void X11Clipboard::setSizeLimit(qint64 bytes)
{
    m_reader->setSizeLimit(bytes);
}

void X11Clipboard::takeSnapshot(const ClipboardSnapshot &snapshot, bool initial)
{
    // What was on the clipboard at start is no change: it is kept for reading but not notified.
    if (initial) {
        if (m_sequence == 0)
            m_current = snapshot;
        return;
    }
    m_current = snapshot;
    m_current.sequence = ++m_sequence;
    emit changed(m_current);
}

PlatformResult X11Clipboard::write(const ClipboardContent &content)
{
    if (content.isEmpty())
        return PlatformResult::failed(tr("There is nothing to put on the clipboard."));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(clipformat::makeMimeData(content), QClipboard::Clipboard);
    if (!clipboard->ownsClipboard())
        return PlatformResult::failed(tr("The clipboard could not be taken over."));
    return PlatformResult::ok();
}

PlatformResult X11Clipboard::writeSelection(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return PlatformResult::failed(tr("The desktop has no mouse selection."));
    clipboard->setText(text, QClipboard::Selection);
    if (!clipboard->ownsSelection())
        return PlatformResult::failed(tr("The mouse selection could not be taken over."));
    return PlatformResult::ok();
}

} // namespace nim
