#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace nim {

/// Help topic numbers: F1 passes the topic of the focused window, Help ▸ Contents passes Contents.
enum class HelpTopic : int
{
    Contents = 10,
    MainWindow = 50,
    CategoryTree = 60,
    ClipList = 70,
    Viewer = 80,
    CaptureRules = 90,
    Hotkeys = 100,
    Options = 110
};

/// The help pages, shown in a browser window of their own. Pages live in the "help" folder next to the program in
/// a build folder, and in <datadir>/nimbrelle/help when installed.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString &helpFolder = defaultHelpFolder(), QWidget *parent = nullptr);

    /// "<program folder>/help" where it exists, otherwise the installed "<datadir>/nimbrelle/help".
    static QString defaultHelpFolder();
    /// The page of a topic, with its anchor after '#' where it has one; unknown topics give the contents page.
    static QString topicPage(int topic);
    /// The topic of a top-level window for F1: the rule dialogs, the category dialogs and Options have their
    /// own; every other window gives the main window's topic.
    static int topicForWindow(const QWidget *window);

    /// Shows the page of `topic` and brings the window to the front. A missing page is not reported: the call
    /// returns false and nothing opens.
    bool showTopic(int topic);
    /// showTopic for a named topic.
    bool showTopic(HelpTopic topic) { return showTopic(static_cast<int>(topic)); }
    /// The page shown, as a local file address with its anchor.
    QUrl currentSource() const;

private:
    QString m_folder;
    QTextBrowser *m_browser = nullptr;
};

} // namespace nim
