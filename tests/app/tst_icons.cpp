#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "support/FakeMessageBoxes.h"
#include "uikit/ThemeIcon.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

using namespace nim;

/// The main window's icons with the desktop's theme and without one.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyToolbarButtonShowsAnIcon_data();
    void everyToolbarButtonShowsAnIcon();
    void themeIconPrefersTheTheme();
    void applicationIconIsBundled();

private:
    /// Sets the icon theme; a theme that must be installed skips the test without it.
    void useTheme(const QString &name, bool mustBeInstalled = true);

    FakeMessageBoxes m_boxes;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    QString m_defaultTheme;
};

void TestIcons::initTestCase()
{
    m_defaultTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
}

void TestIcons::cleanup()
{
    QIcon::setThemeName(m_defaultTheme);
}

void TestIcons::useTheme(const QString &name, bool mustBeInstalled)
{
    if (mustBeInstalled && !QDir(QStringLiteral("/usr/share/icons/") + name).exists(QStringLiteral("index.theme")))
        QSKIP("the icon theme is not installed");
    QIcon::setThemeName(name);
}

void TestIcons::everyToolbarButtonShowsAnIcon_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("installed");
    QTest::newRow("no theme") << QString() << false;
    QTest::newRow("unknown theme") << QStringLiteral("no-such-theme") << false;
    QTest::newRow("Adwaita") << QStringLiteral("Adwaita") << true;
    QTest::newRow("Tango") << QStringLiteral("Tango") << true;
}

void TestIcons::everyToolbarButtonShowsAnIcon()
{
    QFETCH(QString, theme);
    QFETCH(bool, installed);
    useTheme(theme, installed);
    TfrmMain window(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));

    // The main toolbar and the viewer's editing bar.
    const QList<QToolBar *> toolbars = window.findChildren<QToolBar *>();
    QVERIFY(toolbars.size() >= 2);
    int buttons = 0;
    for (QToolBar *toolbar : toolbars) {
        for (QAction *action : toolbar->actions()) {
            if (action->isSeparator() || qobject_cast<QWidgetAction *>(action) ||
                !qobject_cast<QToolButton *>(toolbar->widgetForAction(action)))
                continue;
            ++buttons;
            QVERIFY2(!action->icon().pixmap(22, 22).isNull(), qPrintable(action->objectName()));
            QVERIFY2(!action->toolTip().isEmpty(), qPrintable(action->objectName()));
        }
    }
    QVERIFY(buttons >= 16);
    QCOMPARE(window.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // The menus share the icons where the command has one.
    for (const Command command : {Command::Copy, Command::Delete, Command::NewManualEntry, Command::HelpContents}) {
        for (QAction *action : window.actions(command))
            QVERIFY2(!action->icon().pixmap(16, 16).isNull(), qPrintable(action->objectName()));
    }
}

void TestIcons::themeIconPrefersTheTheme()
{
    useTheme(QStringLiteral("Adwaita"));
    QCOMPARE(themeIcon("edit-copy").name(), QStringLiteral("edit-copy"));
    QVERIFY(themeIcon(nullptr).isNull());
    // A name that neither the theme nor the bundled set knows gives no icon rather than a blank one.
    QVERIFY(themeIcon("no-such-icon-name").pixmap(16, 16).isNull());
}

void TestIcons::applicationIconIsBundled()
{
    useTheme(QStringLiteral("no-such-theme"), false);
    QVERIFY(!applicationIcon().pixmap(256, 256).isNull());
    TfrmMain window(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
