#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace nim {

/// How a picture fills the image view (setting ImageScale).
enum class ImageScale
{
    ActualSize = 0,  ///< own size at the top left; the view scrolls
    ScaledToFit = 1, ///< reduced in whole percent until it fits with a margin, centred
    Stretched = 2    ///< fills the whole view, proportions not kept
};

/// The picture view of the viewer ("ImageView" holding the picture control "ImageViewer").
class ImageView : public QScrollArea
{
    Q_OBJECT

public:
    explicit ImageView(QWidget *parent = nullptr);

    /// Shows a picture; a null image shows none.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    void setScale(ImageScale scale);
    ImageScale scale() const { return m_scale; }
    /// Lays the picture out for the current mode and view size.
    void FitImageToView();
    /// Where the picture control sits in the view.
    QRect pictureGeometry() const;

    /// The picture control's rectangle in scale-to-fit mode for a picture and a view of these sizes: the
    /// largest whole percentage (100 down to 1) whose size fits the view less 10 pixels both ways, centred.
    static QRect fitRect(const QSize &picture, const QSize &view);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_canvas;
    QLabel *m_picture;
    QImage m_image;
    ImageScale m_scale = ImageScale::ActualSize;
};

} // namespace nim
