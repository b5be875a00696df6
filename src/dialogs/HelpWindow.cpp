#include "dialogs/HelpWindow.h"
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace nim {

HelpWindow::HelpWindow(const QString &helpFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_folder(helpFolder)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Nimbrelle Help"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links to web sites go to the user's browser; links between pages stay here.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 520);
}

QString HelpWindow::defaultHelpFolder()
{
    return programDataFolder(QStringLiteral("help"));
}

QString HelpWindow::topicPage(int topic)
{
    switch (static_cast<HelpTopic>(topic)) {
    case HelpTopic::MainWindow:
        return QStringLiteral("mainwindow.html");
    case HelpTopic::CategoryTree:
        return QStringLiteral("categories.html");
    case HelpTopic::ClipList:
        return QStringLiteral("cliplist.html");
    case HelpTopic::Viewer:
        return QStringLiteral("viewer.html");
    case HelpTopic::CaptureRules:
        return QStringLiteral("rules.html");
    case HelpTopic::Hotkeys:
        return QStringLiteral("hotkeys.html");
    case HelpTopic::Options:
        return QStringLiteral("options.html");
    case HelpTopic::Contents:
    default:
        return QStringLiteral("index.html");
    }
}

int HelpWindow::topicForWindow(const QWidget *window)
{
    const QByteArray name = window ? QByteArray(window->metaObject()->className()) : QByteArray();
    HelpTopic topic = HelpTopic::MainWindow;
    if (name == "nim::TfrmRules" || name == "nim::TfrmNewRule" || name == "nim::TfrmSrchRepAdv")
        topic = HelpTopic::CaptureRules;
    else if (name == "nim::TfrmCatProps" || name == "nim::TfrmCategoryName")
        topic = HelpTopic::CategoryTree;
    else if (name == "nim::TfrmSettings")
        topic = HelpTopic::Options;
    return static_cast<int>(topic);
}

bool HelpWindow::showTopic(int topic)
{
    const QString page = topicPage(topic);
    const qsizetype hash = page.indexOf(u'#');
    const QString file = QDir(m_folder).filePath(hash < 0 ? page : page.left(hash));
    if (!QFileInfo(file).isFile())
        return false;
    QUrl source = QUrl::fromLocalFile(file);
    if (hash >= 0)
        source.setFragment(page.mid(hash + 1));
    m_browser->setSource(source);
    show();
    raise();
    activateWindow();
    return true;
}

QUrl HelpWindow::currentSource() const
{
    return m_browser->source();
}

} // namespace nim
