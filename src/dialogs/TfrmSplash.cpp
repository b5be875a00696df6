#include "dialogs/TfrmSplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace nim {

namespace {
constexpr int kClientWidth = 404;
constexpr int kClientHeight = 212;
constexpr int kBarHeight = 16;
} // namespace

TfrmSplash::TfrmSplash(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Starting Nimbrelle")); // not the main window's title, which scripts look for
    setFixedSize(kClientWidth, kClientHeight);

    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("pnlSplash"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(2);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QPixmap picture;
    m_imageLoaded = picture.load(QDir(programFolder).filePath(QStringLiteral("splash40.jpg")), "JPG");
    if (m_imageLoaded) {
        m_panel->setPixmap(picture);
        m_panel->setScaledContents(true);
    } else {
        m_panel->setText(tr("Error loading splash image"));
    }

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbSplash"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(kBarHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel, 1);
    layout->addWidget(m_bar);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kClientWidth) / 2, area.y() + (area.height() - kClientHeight) / 2);
    }
}

void TfrmSplash::showNow()
{
    show();
    raise();
    // Let the window system map the window, then paint it at once.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TfrmSplash::setProgress(int percent)
{
    m_bar->setValue(qBound(0, percent, 100));
    // Start-up blocks the event loop, so a queued update would only show once everything has loaded.
    if (isVisible())
        repaint();
}

int TfrmSplash::progress() const
{
    return m_bar->value();
}

QString TfrmSplash::panelText() const
{
    return m_imageLoaded ? QString() : m_panel->text();
}

} // namespace nim
