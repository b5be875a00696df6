#include "views/ImageView.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace nim {

ImageView::ImageView(QWidget *parent)
    : QScrollArea(parent)
    , m_canvas(new QWidget)
    , m_picture(new QLabel(m_canvas))
{
    setObjectName(QStringLiteral("ImageView"));
    m_picture->setObjectName(QStringLiteral("ImageViewer"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(QPalette::Base);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area moves its widget as it scrolls, so the picture sits on a canvas of its own and is placed
    // on that.
    setWidget(m_canvas);
    setWidgetResizable(false);
}

void ImageView::setImage(const QImage &image)
{
    m_image = image;
    m_picture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    FitImageToView();
}

void ImageView::setScale(ImageScale scale)
{
    m_scale = scale;
    const bool scrolls = scale == ImageScale::ActualSize;
    setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_picture->setScaledContents(!scrolls);
    FitImageToView();
}

QRect ImageView::fitRect(const QSize &picture, const QSize &view)
{
    int width = picture.width();
    int height = picture.height();
    for (int scale = 100; scale >= 1; --scale) {
        if (height <= view.height() - 10 && width <= view.width() - 10)
            break;
        width = int(qint64(picture.width()) * scale / 100);
        height = int(qint64(picture.height()) * scale / 100);
    }
    // A view too small for even one percent keeps the smallest size, placed at the top left.
    const int left = std::max(0, (view.width() - width - 5) / 2);
    const int top = std::max(0, (view.height() - height - 5) / 2);
    return QRect(left, top, width, height);
}

void ImageView::FitImageToView()
{
    const QSize view = viewport()->size();
    if (m_image.isNull()) {
        m_canvas->resize(view);
        m_picture->setGeometry(QRect());
        return;
    }
    switch (m_scale) {
    case ImageScale::ActualSize:
        m_canvas->resize(m_image.size());
        m_picture->setGeometry(QRect(QPoint(0, 0), m_image.size()));
        break;
    case ImageScale::ScaledToFit:
        m_canvas->resize(view);
        m_picture->setGeometry(fitRect(m_image.size(), view));
        break;
    case ImageScale::Stretched:
        m_canvas->resize(view);
        m_picture->setGeometry(QRect(QPoint(0, 0), view));
        break;
    }
}

QRect ImageView::pictureGeometry() const
{
    return m_picture->geometry();
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    FitImageToView();
}

} // namespace nim
