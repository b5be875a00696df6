#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace nim {

/// A still picture of the desktop laid over the whole desktop, on which the user drags a rectangle with the
/// left mouse button. Esc (or another button) dismisses it. It closes and deletes itself after one answer.
class ScreenAreaPicker : public QWidget
{
    Q_OBJECT

public:
    /// `still` is the picture of `desktop`, the virtual desktop's rectangle in window coordinates.
    ScreenAreaPicker(const QImage &still, const QRect &desktop);

    /// Shows the picture over the desktop and takes the keyboard.
    void start();
    /// The rectangle dragged so far, in the picture's pixels.
    QRect selection() const;

signals:
    /// The user let go of the button: the rectangle in the picture's pixels (never empty).
    void picked(const QRect &area);
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPoint toPicture(const QPoint &widgetPoint) const;
    void finish(const QRect &area);

    QImage m_still;
    QRect m_desktop;
    QPoint m_origin;
    QPoint m_current;
    bool m_dragging = false;
    bool m_answered = false;
};

} // namespace nim
