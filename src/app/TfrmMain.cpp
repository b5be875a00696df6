#include "app/TfrmMain.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QStatusBar>

namespace nim {

TfrmMain::TfrmMain(Platform &platform, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Nimbrelle"));
    resize(800, 560);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    connect(&m_platform.clipboard(), &Clipboard::changed, this, &TfrmMain::clipboardChanged);
    m_status->setText(m_platform.clipboard().isAvailable() ? QStringLiteral("Listening to the clipboard")
                                                           : QStringLiteral("The clipboard is not available"));
}

void TfrmMain::clipboardChanged(const ClipboardSnapshot &)
{
    ++m_copyCount;
    m_status->setText(QStringLiteral("Clipboard changes: %1").arg(m_copyCount));
}

} // namespace nim
