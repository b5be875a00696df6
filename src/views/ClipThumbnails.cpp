#include "views/ClipThumbnails.h"
#include "platform/Log.h"
#include "richtext/PictureBuffer.h"
#include "store/Clip.h"
#include "store/ClipStore.h"
#include "store/ClipsTable.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPixmap>

namespace nim {

namespace {

// Thumbnails kept at most: about 100 pictures of 160 x 160 pixels.
constexpr int kCacheKiB = 10 * 1024;

// Lives on the thumbnail thread with its own connection to the store, opened on first use.
class ThumbnailWorker : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailWorker(QString dataDirectory)
        : m_dataDirectory(std::move(dataDirectory))
    {}

    void make(qint64 clipId)
    {
        QImage thumbnail;
        try {
            if (!m_store) {
                m_store = std::make_unique<ClipStore>();
                m_store->open(m_dataDirectory);
            }
            const std::optional<Clip> clip = m_store->clips().clip(clipId);
            const std::optional<ClipKind> kind = clip ? clipKindOfType(clip->type) : std::nullopt;
            if (kind && isPicture(*kind)) {
                PictureBuffer picture;
                const QByteArray content = m_store->clips().ReadBlob(clipId);
                const bool loaded =
                    *kind == ClipKind::Metafile ? picture.loadMetafile(content) : picture.loadBitmap(content);
                const QImage image = loaded ? picture.image() : QImage();
                if (!image.isNull())
                    thumbnail = image.width() <= ClipThumbnails::kSize && image.height() <= ClipThumbnails::kSize
                                    ? image
                                    : image.scaled(ClipThumbnails::kSize, ClipThumbnails::kSize, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation);
            }
        } catch (const std::exception &error) {
            // A clip that cannot be read has no thumbnail; the viewer reports the fault when it is shown. The
            // connection is opened again for the next one.
            qCWarning(lcViews, "no thumbnail of clip %lld: %s", clipId, error.what());
            m_store.reset();
        }
        emit made(clipId, thumbnail);
    }

    void move(const QString &dataDirectory)
    {
        m_dataDirectory = dataDirectory;
        m_store.reset();
    }

signals:
    void made(qint64 clipId, const QImage &image);

private:
    QString m_dataDirectory;
    std::unique_ptr<ClipStore> m_store;
};

} // namespace

ClipThumbnails::ClipThumbnails(const QString &dataDirectory, QObject *parent)
    : QObject(parent)
    , m_dataDirectory(dataDirectory)
    , m_cache(kCacheKiB)
{
    auto *worker = new ThumbnailWorker(dataDirectory);
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &ClipThumbnails::requested, worker, &ThumbnailWorker::make);
    connect(this, &ClipThumbnails::moved, worker, &ThumbnailWorker::move);
    connect(worker, &ThumbnailWorker::made, this, &ClipThumbnails::made);
    m_thread.setObjectName(QStringLiteral("thumbnails"));
    m_thread.start(QThread::LowPriority);
}

ClipThumbnails::~ClipThumbnails()
{
    m_thread.quit();
    m_thread.wait();
}

QImage ClipThumbnails::thumbnail(qint64 clipId)
{
    if (const QImage *image = m_cache.object(clipId))
        return *image;
    if (!m_pending.contains(clipId)) {
        m_pending.insert(clipId);
        emit requested(clipId);
    }
    return QImage();
}

void ClipThumbnails::forget(qint64 clipId)
{
    m_cache.remove(clipId);
}

void ClipThumbnails::setDataDirectory(const QString &dataDirectory)
{
    if (dataDirectory == m_dataDirectory)
        return;
    m_dataDirectory = dataDirectory;
    m_cache.clear();
    // Pictures already asked for still arrive, read from the old store: they are not kept.
    m_stale.unite(m_pending);
    m_pending.clear();
    emit moved(dataDirectory);
}

void ClipThumbnails::made(qint64 clipId, const QImage &image)
{
    if (m_stale.remove(clipId))
        return;
    m_pending.remove(clipId);
    m_cache.insert(clipId, new QImage(image), qMax<int>(1, int(image.sizeInBytes() / 1024)));
    emit ready(clipId);
}

ThumbnailTips::ThumbnailTips(QAbstractItemView *view, ClipThumbnails &thumbnails, int idColumn, int typeColumn)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_thumbnails(thumbnails)
    , m_idColumn(idColumn)
    , m_typeColumn(typeColumn)
{
    view->viewport()->installEventFilter(this);
    connect(&thumbnails, &ClipThumbnails::ready, this, [this](qint64 clipId) {
        if (clipId == m_wanted)
            show(clipId);
    });
}

ThumbnailTips::~ThumbnailTips()
{
    delete m_popup;
}

bool ThumbnailTips::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as plain objects: events still reach the viewport while the list is being destroyed.
    if (!m_viewport || watched != m_viewport.data())
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const std::optional<ClipKind> kind =
            index.isValid() ? clipKindOfType(index.siblingAtColumn(m_typeColumn).data().toString()) : std::nullopt;
        if (!kind || !isPicture(*kind)) {
            hide();
            return false; // text rows keep their own tool tips
        }
        m_wanted = index.siblingAtColumn(m_idColumn).data().toLongLong();
        m_globalPos = help->globalPos();
        show(m_wanted);
        return true;
    }
    case QEvent::MouseMove:
        if (m_popup && m_popup->isVisible()) {
            const auto *move = static_cast<QMouseEvent *>(event);
            const QModelIndex index = m_view->indexAt(move->position().toPoint());
            if (!index.isValid() || index.siblingAtColumn(m_idColumn).data().toLongLong() != m_wanted)
                hide();
        }
        break;
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return false;
}

void ThumbnailTips::show(qint64 clipId)
{
    const QImage image = m_thumbnails.thumbnail(clipId);
    if (image.isNull())
        return; // shown when it is ready, unless the pointer has left the row by then
    if (!m_popup) {
        m_popup = new QLabel(nullptr, Qt::ToolTip);
        m_popup->setObjectName(QStringLiteral("clipThumbnail"));
        m_popup->setFrameShape(QFrame::Box);
        m_popup->setMargin(2);
    }
    m_popup->setPixmap(QPixmap::fromImage(image));
    m_popup->adjustSize();
    m_popup->move(m_globalPos + QPoint(16, 16));
    m_popup->show();
}

void ThumbnailTips::hide()
{
    m_wanted = 0;
    if (m_popup)
        m_popup->hide();
}

} // namespace nim

#include "ClipThumbnails.moc"
