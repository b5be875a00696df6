#include "recall/PastePicker.h"
#include "platform/Log.h"
#include "recall/PasteEngine.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/Settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace nim {

namespace {

constexpr int kPickerWidth = 263;
constexpr int kPickerHeight = 119;
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;

QIcon imageIcon(int image)
{
    static const char *const kNames[] = {"text-x-generic", "image-x-generic", "text-html", "folder",
                                         "x-office-drawing"};
    return QIcon::fromTheme(QString::fromLatin1(kNames[qBound(0, image, 4)]));
}

} // namespace

PickerPreview::PickerPreview(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::WindowStaysOnTopHint)
    , m_pages(new QStackedWidget(this))
    , m_text(new QTextEdit)
    , m_picture(new QLabel)
{
    setObjectName(QStringLiteral("PickerPreview"));
    setWindowTitle(QCoreApplication::translate("nim::TfrmCTRLV", "Item Preview"));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_picture->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(m_text);
    m_pages->addWidget(m_picture);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_pages);
    resize(kPreviewWidth, kPreviewHeight);
}

void PickerPreview::showClip(const Clip &clip, const QByteArray &content)
{
    const std::optional<ClipKind> kind = clip.kind();
    if (kind && isPicture(*kind)) {
        PictureBuffer picture;
        const bool loaded = *kind == ClipKind::Bitmap ? picture.loadBitmap(content) : picture.loadMetafile(content);
        const QImage image = loaded ? picture.image() : QImage();
        if (!image.isNull()) {
            const QPixmap pixmap = QPixmap::fromImage(image);
            m_picture->setPixmap(pixmap.width() > width() || pixmap.height() > height()
                                     ? pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                     : pixmap);
            m_pages->setCurrentWidget(m_picture);
            return;
        }
        m_text->setPlainText(QCoreApplication::translate("nim::TfrmCTRLV", "The picture cannot be shown."));
        m_pages->setCurrentWidget(m_text);
        return;
    }
    TextBuffer::loadInto(*m_text->document(), content, m_text->currentCharFormat());
    m_pages->setCurrentWidget(m_text);
}

QString PickerPreview::shownText() const
{
    return m_pages->currentWidget() == m_text ? m_text->toPlainText() : QString();
}

void PickerPreview::showNote(const QString &note)
{
    m_text->setPlainText(note);
    m_pages->setCurrentWidget(m_text);
}

bool PickerPreview::showsPicture() const
{
    return m_pages->currentWidget() == m_picture;
}

TfrmCTRLV::TfrmCTRLV(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_list(new QListWidget(this))
    , m_popup(new QMenu(this))
{
    // A popup takes the keyboard while it is open and closes when the user clicks anywhere else.
    setObjectName(QStringLiteral("frmCTRLV"));
    setWindowTitle(QStringLiteral("PastePicker"));
    m_list->setObjectName(QStringLiteral("LstClips2"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_list->setPalette(palette);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    resize(kPickerWidth, kPickerHeight);

    QAction *paste = m_popup->addAction(tr("Paste &Item"));
    paste->setObjectName(QStringLiteral("PasteItem1"));
    m_popup->setDefaultAction(paste);
    QAction *preview = m_popup->addAction(tr("Item &Preview"));
    preview->setObjectName(QStringLiteral("ItemPreview1"));
    connect(paste, &QAction::triggered, this, &QDialog::accept);
    connect(preview, &QAction::triggered, this, &TfrmCTRLV::showPreview);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QListWidgetItem *item = m_list->itemAt(at))
            m_list->setCurrentItem(item);
        m_popup->popup(m_list->viewport()->mapToGlobal(at));
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (m_preview && m_preview->isVisible())
            refreshPreview();
    });
    connect(this, &QDialog::finished, this, &TfrmCTRLV::closePreview);
}

TfrmCTRLV::~TfrmCTRLV()
{
    closePreview();
}

int TfrmCTRLV::imageFor(const Clip &clip)
{
    if (!clip.url.trimmed().isEmpty())
        return kUrlImage;
    const QString type = clip.type.trimmed();
    if (type == clipTypeName(ClipKind::Bitmap))
        return kBitmapImage;
    if (type == clipTypeName(ClipKind::DropFiles))
        return kFilesImage;
    if (type == clipTypeName(ClipKind::Metafile))
        return kMetafileImage;
    return kTextImage;
}

void TfrmCTRLV::setClips(const QList<Clip> &clips)
{
    m_clips = clips;
    m_list->clear();
    for (const Clip &clip : clips) {
        auto *item = new QListWidgetItem(clip.name, m_list);
        const int image = imageFor(clip);
        item->setIcon(imageIcon(image));
        item->setData(kClipIdRole, clip.id);
        item->setData(kImageRole, image);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

qint64 TfrmCTRLV::chosenClipId() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? item->data(kClipIdRole).toLongLong() : 0;
}

void TfrmCTRLV::showPreview()
{
    if (!m_preview) {
        m_preview = new PickerPreview;
        m_preview->setAttribute(Qt::WA_DeleteOnClose);
    }
    refreshPreview();
    // Beside the picker, on the side with room.
    const QRect frame = frameGeometry();
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    QPoint at(frame.right() + 1, frame.top());
    if (at.x() + m_preview->width() > area.right() + 1)
        at.setX(frame.left() - m_preview->width());
    m_preview->move(placeClearOfTaskbar(at, m_preview->size(), area, {}));
    m_preview->show();
}

void TfrmCTRLV::refreshPreview()
{
    const int row = m_list->currentRow();
    if (!m_preview || row < 0 || row >= m_clips.size())
        return;
    const Clip &clip = m_clips.at(row);
    QByteArray content;
    try {
        if (m_readContent)
            content = m_readContent(clip.id);
    } catch (const std::exception &error) {
        // The preview says why it shows nothing; a paste of the clip reports the error again.
        qCWarning(lcRecall, "the picker cannot read clip %lld for its preview: %s", clip.id, error.what());
        m_preview->showNote(tr("The clip cannot be read: %1").arg(errorMessage(error)));
        return;
    }
    m_preview->showClip(clip, content);
}

void TfrmCTRLV::closePreview()
{
    if (m_preview)
        m_preview->close();
}

void TfrmCTRLV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_list->setFocus();
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void TfrmCTRLV::mousePressEvent(QMouseEvent *event)
{
    // A popup gets every press while it is open: one outside it closes it.
    m_clickedAway = !rect().contains(event->position().toPoint());
    QDialog::mousePressEvent(event);
    m_clickedAway = false;
}

void TfrmCTRLV::closeEvent(QCloseEvent *event)
{
    // Qt closes popups when the application turns inactive. The picker opens over another program, so a
    // focus change Qt learns of late (the user left our main window just before pressing the picker key)
    // would close it the moment it shows. It closes on Esc, on a choice and on a click elsewhere.
    if (!m_clickedAway && QGuiApplication::applicationState() != Qt::ApplicationActive) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QPoint placeClearOfTaskbar(const QPoint &wanted, const QSize &size, const QRect &screen, const TaskbarInfo &taskbar)
{
    QRect usable = screen;
    if (!taskbar.rect.isEmpty()) {
        switch (taskbar.edge) {
        case TaskbarInfo::Edge::Bottom:
            usable.setBottom(qMin(usable.bottom(), taskbar.rect.top() - 1));
            break;
        case TaskbarInfo::Edge::Top:
            usable.setTop(qMax(usable.top(), taskbar.rect.bottom() + 1));
            break;
        case TaskbarInfo::Edge::Right:
            usable.setRight(qMin(usable.right(), taskbar.rect.left() - 1));
            break;
        case TaskbarInfo::Edge::Left:
            usable.setLeft(qMax(usable.left(), taskbar.rect.right() + 1));
            break;
        case TaskbarInfo::Edge::None:
            break;
        }
    }
    QPoint at = wanted;
    if (at.x() + size.width() > usable.right() + 1)
        at.setX(usable.right() + 1 - size.width());
    if (at.y() + size.height() > usable.bottom() + 1)
        at.setY(usable.bottom() + 1 - size.height());
    at.setX(qMax(at.x(), usable.left()));
    at.setY(qMax(at.y(), usable.top()));
    return at;
}

PastePicker::PastePicker(ClipStore &store, const Settings &settings, Desktop &desktop, PasteEngine &engine,
                         std::function<qint64()> trashCategoryId, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_desktop(desktop)
    , m_engine(engine)
    , m_trashCategoryId(std::move(trashCategoryId))
{}

PastePicker::~PastePicker()
{
    if (m_window)
        m_window->reject();
}

void PastePicker::run()
{
    if (m_running)
        return; // one picker at a time
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    Desktop &desktop = m_desktop;
    const WindowHandle front = desktop.foregroundWindow();
    if (front && desktop.isOwnWindow(front)) {
        // In our own window the picker key is a plain paste.
        m_engine.sendPasteKeystroke(front, QString());
        return;
    }

    QList<Clip> clips;
    try {
        const qint64 trash = !m_settings.value(setting::kShowTrash) && m_trashCategoryId ? m_trashCategoryId() : 0;
        clips = m_store.clips().newestClips(qMax(0, int(m_settings.value(setting::kNumClips))), trash);
    } catch (const std::exception &error) {
        // No picker opens; the user pressed its key and hears why.
        qCWarning(lcRecall, "the picker cannot list the clips: %s", error.what());
        emit failed(TfrmCTRLV::tr("The clips cannot be listed: %1").arg(errorMessage(error)));
        return;
    }
    if (clips.isEmpty())
        return;

    // Read where the user types before our window takes the keyboard.
    const CaretPosition caret = desktop.caretPosition();
    m_engine.beginInjection();
    const auto release = qScopeGuard([this] { m_engine.endInjection(); });
    emit aboutToOpen();

    TfrmCTRLV window;
    m_window = &window;
    window.setClips(clips);
    window.setContentReader([this](qint64 clipId) { return m_store.clips().content(clipId).value_or(QByteArray()); });
    const QScreen *screen = QGuiApplication::screenAt(caret.point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), window.size());
    window.move(placeClearOfTaskbar(caret.point, window.size(), area, desktop.taskbar()));
    const int result = m_runner ? m_runner(window) : window.exec();
    const qint64 chosen = window.chosenClipId();
    m_window = nullptr;
    if (result != QDialog::Accepted || chosen == 0)
        return;
    if (m_engine.vividPaste())
        m_engine.CopyClipToClipboard(chosen); // pastes into the paste target
    else
        m_engine.copyAndPasteInto(chosen, front);
}

} // namespace nim
