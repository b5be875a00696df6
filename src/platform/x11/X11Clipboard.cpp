#include "platform/x11/X11Clipboard.h"

#include "platform/x11/ClipboardFormats.h"
#include "platform/x11/HandOver.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11SelectionReader.h"
#include "platform/x11/XcbUtil.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nim {

X11Clipboard::X11Clipboard(X11Context &context, QObject *parent)
    : Clipboard(parent)
    , m_context(context)
{
    qRegisterMetaType<nim::ClipboardSnapshot>();
    const xcb_setup_t *setup = xcb_get_setup(context.connection());
    m_reader = std::make_unique<X11SelectionReader>(setup->resource_id_base, setup->resource_id_mask);
    QObject::connect(m_reader.get(), &X11SelectionReader::changeRead, this, &X11Clipboard::takeSnapshot,
                     Qt::QueuedConnection);
    QObject::connect(m_reader.get(), &X11SelectionReader::ownerGone, this, &X11Clipboard::ownerGone,
                     Qt::QueuedConnection);
    QObject::connect(m_reader.get(), &X11SelectionReader::handedOver, this, &X11Clipboard::takeHandOver,
                     Qt::QueuedConnection);
    m_reader->start();

    m_settle.setSingleShot(true);
    QObject::connect(&m_settle, &QTimer::timeout, this, &X11Clipboard::checkSelectionSettled);
}

X11Clipboard::~X11Clipboard()
{
    // Stop the workers before anything they report to goes away. Closing the reader's connection also gives up
    // the clipboard-manager role, so Qt does not hand our own clipboard over to ourselves at exit.
    m_selectionReader.reset();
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
    if (m_reofferPending && snapshot.ownedByUs) {
        m_reofferPending = false;
        m_current.reoffered = true;
        m_kept = m_current.sequence;
    }
    // Content handed over belongs to the change it came with only.
    m_handOverTargets.clear();
    m_handOverData.clear();
    m_handOverChange = 0;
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

// Keeping the clipboard ------------------------------------------------------------------------------------

void X11Clipboard::setManagerEnabled(bool on)
{
    if (on == m_managerEnabled)
        return;
    m_managerEnabled = on;
    m_reader->setManagerEnabled(on);
    if (!on) {
        m_handOverTargets.clear();
        m_handOverData.clear();
        m_handOverChange = 0;
    }
}

void X11Clipboard::keepForReoffer(quint32 sequence)
{
    if (sequence != 0 && sequence == m_sequence)
        m_kept = sequence;
}

void X11Clipboard::takeHandOver(const QByteArrayList &targets, const QByteArrayList &data)
{
    if (!m_managerEnabled || m_current.secret)
        return;
    m_handOverTargets = targets;
    m_handOverData = data;
    m_handOverChange = m_sequence;
}

void X11Clipboard::ownerGone()
{
    const bool handedOver = m_handOverChange == m_sequence && !m_handOverTargets.isEmpty();
    const quint32 change = m_sequence;
    QByteArrayList targets;
    QByteArrayList data;
    targets.swap(m_handOverTargets);
    data.swap(m_handOverData);
    m_handOverChange = 0;
    // Only content capture kept is offered again: never a secret, never what capture skipped.
    if (!m_managerEnabled || change == 0 || m_kept != change || m_current.secret || m_current.ownedByUs)
        return;
    QMimeData *mime = handedOver ? clipformat::mimeDataOfTargets(targets, data)
                                 : clipformat::makeMimeData(clipformat::contentOfSnapshot(m_current));
    if (mime->formats().isEmpty()) {
        delete mime;
        return;
    }
    m_reofferPending = true;
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// The mouse selection ----------------------------------------------------------------------------------------

void X11Clipboard::setSelectionWatched(bool on)
{
    if (on == bool(m_selectionReader))
        return;
    m_settle.stop();
    m_buttonWasDown = false;
    if (!on) {
        m_selectionReader.reset();
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(m_context.connection());
    m_selectionReader = std::make_unique<X11SelectionReader>(setup->resource_id_base, setup->resource_id_mask,
                                                             X11SelectionReader::Selection::Primary);
    QObject::connect(m_selectionReader.get(), &X11SelectionReader::ownerChanged, this,
                     &X11Clipboard::selectionOwnerChanged, Qt::QueuedConnection);
    QObject::connect(
        m_selectionReader.get(), &X11SelectionReader::changeRead, this,
        [this](const ClipboardSnapshot &snapshot, bool initial) {
            // A selection made by this program (our own editor) is not captured.
            if (!initial && !snapshot.ownedByUs && m_selectionReader)
                emit selectionSettled(snapshot);
        },
        Qt::QueuedConnection);
    m_selectionReader->start();
}

void X11Clipboard::selectionOwnerChanged()
{
    m_settle.start(kSelectionSettleMs);
}

void X11Clipboard::checkSelectionSettled()
{
    if (!m_selectionReader)
        return;
    // The user is still dragging: look again soon, and wait the full time once the button is up.
    if (pointerButtonDown()) {
        m_buttonWasDown = true;
        m_settle.start(50);
        return;
    }
    if (m_buttonWasDown) {
        m_buttonWasDown = false;
        m_settle.start(kSelectionSettleMs);
        return;
    }
    m_selectionReader->readNow();
}

bool X11Clipboard::pointerButtonDown() const
{
    xcb_connection_t *connection = m_context.connection();
    XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_context.root()), nullptr));
    constexpr uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return pointer && (pointer->mask & kButtons) != 0;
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
