#include "dialogs/ScreenAreaPicker.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace nim {

ScreenAreaPicker::ScreenAreaPicker(const QImage &still, const QRect &desktop)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_still(still)
    , m_desktop(desktop.isEmpty() ? still.rect() : desktop)
{
    setObjectName(QStringLiteral("ScreenAreaPicker"));
    setWindowTitle(tr("Capture Screen Area"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void ScreenAreaPicker::start()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // One monitor: the window manager's full-screen state covers its panels too. Several: the whole
    // virtual desktop.
    if (screen && screen->geometry() == m_desktop) {
        setGeometry(m_desktop);
        showFullScreen();
    } else {
        setGeometry(m_desktop);
        show();
    }
    raise();
    activateWindow();
    grabKeyboard();
}

QPoint ScreenAreaPicker::toPicture(const QPoint &widgetPoint) const
{
    // The picture has device pixels; the window logical ones.
    const double sx = width() > 0 ? double(m_still.width()) / width() : 1.0;
    const double sy = height() > 0 ? double(m_still.height()) / height() : 1.0;
    return QPoint(qRound(widgetPoint.x() * sx), qRound(widgetPoint.y() * sy));
}

QRect ScreenAreaPicker::selection() const
{
    if (!m_dragging)
        return {};
    const QPoint a = toPicture(m_origin);
    const QPoint b = toPicture(m_current);
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())))
        .adjusted(0, 0, -1, -1)
        .intersected(m_still.rect());
}

void ScreenAreaPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_still);
    if (!m_dragging)
        return;
    const QRect band = QRect(m_origin, m_current).normalized();
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawRect(band.adjusted(0, 0, -1, -1));
}

void ScreenAreaPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        finish({});
        return;
    }
    m_dragging = true;
    m_origin = m_current = event->position().toPoint();
    update();
}

void ScreenAreaPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_current = event->position().toPoint();
    update();
}

void ScreenAreaPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_current = event->position().toPoint();
    // A click without a drag chooses nothing.
    finish(selection());
}

void ScreenAreaPicker::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        finish({});
    else
        QWidget::keyPressEvent(event);
}

void ScreenAreaPicker::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: the same as Esc.
    if (!m_answered) {
        m_answered = true;
        releaseKeyboard();
        emit dismissed();
    }
    QWidget::closeEvent(event);
}

void ScreenAreaPicker::finish(const QRect &area)
{
    if (m_answered)
        return;
    m_answered = true;
    releaseKeyboard();
    hide();
    if (area.isEmpty())
        emit dismissed();
    else
        emit picked(area);
    close();
}

} // namespace nim
