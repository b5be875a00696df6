#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QThread>

class QAbstractItemView;
class QLabel;

namespace nim {

/// Small pictures of picture clips, made on a thread of their own from the store file (through a connection of
/// their own) and kept in a cache, so that the interface never waits for a picture to be read or scaled.
class ClipThumbnails : public QObject
{
    Q_OBJECT

public:
    /// The longest side of a thumbnail, in pixels.
    static constexpr int kSize = 160;

    /// Reads clips from the store in `dataDirectory`.
    explicit ClipThumbnails(const QString &dataDirectory, QObject *parent = nullptr);
    ~ClipThumbnails() override;

    /// The thumbnail of a picture clip when it has been made; otherwise a null image, and `ready` follows once
    /// it is (a clip that is no picture or cannot be read gives a null thumbnail too).
    QImage thumbnail(qint64 clipId);
    /// The clip's content changed or it is gone: its thumbnail is made again when next asked for.
    void forget(qint64 clipId);
    /// Reads clips from the store in `dataDirectory` from now on (the store moved); forgets every thumbnail.
    void setDataDirectory(const QString &dataDirectory);

signals:
    void ready(qint64 clipId);
    /// Asks the worker thread for a thumbnail (internal).
    void requested(qint64 clipId);
    /// Tells the worker thread where the store now is (internal).
    void moved(const QString &dataDirectory);

private:
    void made(qint64 clipId, const QImage &image);

    QThread m_thread;
    QString m_dataDirectory;
    QCache<qint64, QImage> m_cache;
    QSet<qint64> m_pending;
    QSet<qint64> m_stale;
};

/// Shows a picture clip's thumbnail beside the pointer while it rests on the clip's row of a list.
class ThumbnailTips : public QObject
{
    Q_OBJECT

public:
    /// `idColumn` and `typeColumn` are the list's columns holding a row's clip id and type name.
    ThumbnailTips(QAbstractItemView *view, ClipThumbnails &thumbnails, int idColumn, int typeColumn);
    ~ThumbnailTips() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(qint64 clipId);
    void hide();

    QAbstractItemView *m_view; ///< our parent
    QPointer<QWidget> m_viewport;
    ClipThumbnails &m_thumbnails;
    int m_idColumn;
    int m_typeColumn;
    QLabel *m_popup = nullptr;
    qint64 m_wanted = 0; ///< the clip whose thumbnail is awaited under the pointer
    QPoint m_globalPos;
};

} // namespace nim
