#include "web/WebPane.h"
#include "Version.h"
#include "platform/Log.h"
#include "uikit/ThemeIcon.h"
#include "web/WebHistory.h"
#include "web/WelcomePage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QStackedLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace nim {

namespace {

constexpr char kModuleFile[] = "nimbrelle-webengine.so";

/// The address box: Enter browses to the text typed, and "www." typed into it becomes "http://www.".
class AddressBox : public QComboBox
{
public:
    explicit AddressBox(QWidget *parent)
        : QComboBox(parent)
    {
        setObjectName(QStringLiteral("cboURL"));
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(8);
        setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumContentsLength(30);
    }

    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (onEnter)
                onEnter();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

QString hintTitle(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}

QString hintText(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 1);
}

} // namespace

WebPane::WebPane(ControlFactory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
{
    setObjectName(QStringLiteral("tsWebBrowser"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(m_toolbar);

    auto *pageArea = new QWidget(this);
    m_pages = new QStackedLayout(pageArea);
    m_placeholder = new QLabel(pageArea);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_pages->addWidget(m_placeholder);
    layout->addWidget(pageArea, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("WebStatus"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
}

WebPane::~WebPane()
{
    // The engine's view goes while the pane's widgets still exist.
    m_control.reset();
}

void WebPane::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("webbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto addButton = [this](const char *name, const char *icon, const QString &hint) {
        auto *action = m_toolbar->addAction(themeIcon(icon), hintTitle(hint));
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hintTitle(hint));
        action->setStatusTip(hintText(hint));
        return action;
    };
    m_launchLocal = addButton("LaunchLocal", "internet-web-browser", tr("Launch Clip URL|Launch Clip URL"));
    m_launchLocal->setEnabled(false);
    connect(m_launchLocal, &QAction::triggered, this, &WebPane::launchLocalRequested);
    // Back, forward, stop and refresh with nothing to act on are simply ignored.
    connect(addButton("tbWBBack", "go-previous", tr("Back|Previous Page")), &QAction::triggered, this, [this] {
        if (m_control)
            m_control->back();
    });
    connect(addButton("tbWBForward", "go-next", tr("Forward|Next Page")), &QAction::triggered, this, [this] {
        if (m_control)
            m_control->forward();
    });
    m_toolbar->addSeparator();
    auto *box = new AddressBox(m_toolbar);
    box->onEnter = [this] {
        navigateToBoxText();
    };
    m_address = box;
    m_toolbar->addWidget(m_address);
    // An entry chosen from the list is browsed to at once.
    connect(m_address, &QComboBox::activated, this, [this] { navigateToBoxText(); });
    connect(m_address->lineEdit(), &QLineEdit::textEdited, this, &WebPane::addressTextEdited);
    m_toolbar->addSeparator();
    connect(addButton("tbStop", "process-stop", tr("Stop|Stop Loading page")), &QAction::triggered, this, [this] {
        if (m_control)
            m_control->stop();
    });
    connect(addButton("tbWBReload", "view-refresh", tr("Refresh|Refresh page")), &QAction::triggered, this, [this] {
        if (m_control)
            m_control->reload();
    });
    m_toolbar->addSeparator();
    connect(addButton("tbWBFullView", "view-fullscreen", tr("Toggle full view|Toggle full view")), &QAction::triggered,
            this, &WebPane::fullViewRequested);
}

QString WebPane::engineModulePath()
{
    const QString fromEnvironment = qEnvironmentVariable("NIMBRELLE_WEBENGINE_MODULE");
    if (!fromEnvironment.isEmpty())
        return QFileInfo::exists(fromEnvironment) ? fromEnvironment : QString();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {programFolder.filePath(QString::fromLatin1(kModuleFile)),
                                     programFolder.filePath(QString::fromLatin1(kInstalledLibFromProgram) +
                                                            QLatin1Char('/') + QString::fromLatin1(kModuleFile))}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

WebPane::ControlFactory WebPane::moduleFactory(const QString &path)
{
    if (path.isEmpty())
        return {};
    return [path](QWidget *parent, BrowserControl::Events events) -> BrowserControl * {
        // The module stays loaded for the rest of the run: the engine cannot be unloaded.
        QLibrary module(path);
        const auto create = reinterpret_cast<CreateBrowserControlFunction>(module.resolve(kCreateBrowserControlSymbol));
        if (!create) {
            qCWarning(lcWeb, "the web engine module %s cannot be loaded: %s", qUtf8Printable(path),
                      qUtf8Printable(module.errorString()));
            return nullptr;
        }
        return create(parent, std::move(events));
    };
}

QString WebPane::htmlSource(const QString &comments, const QString &clipText)
{
    if (!comments.isEmpty() && comments.contains(QLatin1String("html"), Qt::CaseInsensitive))
        return comments;
    return clipText;
}

void WebPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startEngine();
}

void WebPane::startEngine()
{
    if (m_control || m_startFailed || !m_factory)
        return;
    BrowserControl::Events events;
    events.statusTextChanged = [this](const QString &text) {
        m_status->setText(text);
    };
    events.navigationComplete = [this](const QUrl &address) {
        pageLoaded(address);
    };
    events.clipLinkClicked = [this](const QUrl &address) {
        emit clipLinkClicked(address);
    };
    events.clipHtmlLoaded = [this](bool ok) {
        emit clipHtmlLoaded(ok);
    };
    m_control.reset(m_factory(m_pages->parentWidget(), std::move(events)));
    if (!m_control) {
        m_startFailed = true;
        m_placeholder->setText(tr("The web pane could not be started."));
        return;
    }
    m_pages->addWidget(m_control->widget());
    m_pages->setCurrentWidget(m_control->widget());
    // The page gets the editing keys before the main window's shortcuts (see eventFilter).
    QCoreApplication::instance()->installEventFilter(this);
    // Whatever was asked for before the engine ran is shown now; otherwise the start page.
    std::function<void()> pending = std::move(m_pending);
    m_pending = nullptr;
    if (pending)
        pending();
    else if (!m_startPage.isEmpty())
        m_control->navigate(m_startPage);
}

bool WebPane::eventFilter(QObject *watched, QEvent *event)
{
    // Editing keys typed into a page are the page's: Ctrl+C copies the page's selection, Ctrl+A selects the
    // page's text, Ctrl+Del deletes a word in a form field, and so on, instead of running the main window's
    // commands of the same keys. The page's view lets the shortcut override of these keys go by, so the
    // window's shortcuts would win: the override is accepted and ends here, and the key press then goes to
    // the page as usual.
    // The event also reaches objects of the engine built without type information: only pointers are
    // compared here, nothing of `watched` is called.
    if (event->type() == QEvent::ShortcutOverride && m_control) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *view = m_control->widget();
        if (focus && watched == focus && (focus == view || view->isAncestorOf(focus))) {
            auto *key = static_cast<QKeyEvent *>(event);
            for (const QKeySequence::StandardKey editing :
                 {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                  QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteEndOfWord,
                  QKeySequence::DeleteStartOfWord}) {
                if (key->matches(editing)) {
                    event->accept();
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename Work>
void WebPane::whenStarted(Work work)
{
    if (m_control)
        work();
    else
        m_pending = std::move(work);
}

void WebPane::setDataDirectory(const QString &folder)
{
    m_historyFile = QDir(folder).filePath(QStringLiteral("_history"));
    reloadAddressList();
    m_startPage = WelcomePage::ensure(folder);
}

void WebPane::showStartPage()
{
    if (m_startPage.isEmpty())
        return;
    navigate(m_startPage);
}

void WebPane::navigate(const QUrl &address)
{
    if (!address.isValid() || address.isEmpty())
        return;
    whenStarted([this, address] { m_control->navigate(address); });
}

void WebPane::LoadHtmlIntoBrowser(const QString &html)
{
    whenStarted([this, html] { m_control->showClipHtml(html); });
}

QUrl WebPane::currentAddress() const
{
    return m_control ? m_control->currentAddress() : QUrl();
}

QString WebPane::engineVersion() const
{
    if (m_control)
        return m_control->engineVersion();
    return tr("Qt WebEngine %1").arg(QStringLiteral(NIM_WEBENGINE_BUILD_VERSION)).trimmed();
}

void WebPane::copySelection()
{
    if (m_control)
        m_control->copySelection();
}

bool WebPane::clearHistory()
{
    const bool removed = m_historyFile.isEmpty() || WebHistory(m_historyFile).clear();
    m_address->clear();
    return removed;
}

QComboBox *WebPane::addressBox() const
{
    return m_address;
}

QString WebPane::statusText() const
{
    return m_status->text();
}

void WebPane::navigateToBoxText()
{
    const QString text = m_address->currentText().trimmed();
    if (text.isEmpty())
        return;
    // What the user types is browsed to as typed; a bare host name gets a scheme.
    navigate(QUrl::fromUserInput(text));
}

void WebPane::addressTextEdited(const QString &text)
{
    if (text == QLatin1String("www.")) {
        QLineEdit *edit = m_address->lineEdit();
        edit->setText(QStringLiteral("http://www."));
        edit->setCursorPosition(int(edit->text().size()));
    }
}

void WebPane::pageLoaded(const QUrl &address)
{
    const QString text = address.toString();
    m_address->setEditText(text);
    if (!m_historyFile.isEmpty() && WebHistory(m_historyFile).add(text)) {
        reloadAddressList();
        m_address->setEditText(text);
    }
    emit navigationCompleted(address);
}

void WebPane::reloadAddressList()
{
    QStringList addresses = m_historyFile.isEmpty() ? QStringList() : WebHistory(m_historyFile).addresses();
    addresses.sort(Qt::CaseInsensitive);
    addresses.removeDuplicates();
    const QString text = m_address->currentText();
    m_address->clear();
    m_address->addItems(addresses);
    m_address->setEditText(text);
}

} // namespace nim
