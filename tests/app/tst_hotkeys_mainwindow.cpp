#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "dialogs/TfrmClipProps.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "recall/HotkeyManager.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace nim;

/// The hotkeys and the clip properties dialog inside the real main window, on the fake desktop.
class TestHotkeysInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void propertiesGiveAHotkeyThatWorksAtOnce();
    void takenHotkeyIsShownInTheStatusBar();
    void showWindowHotkeyBringsTheWindowUp();

private:
    void start();
    qint64 addClip(const QString &name, const QString &hotkey = {});
    QString hotkeyCell(qint64 clipId) const;

    QTemporaryDir m_dir;
    FakeMessageBoxes m_boxes;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
};

void TestHotkeysInMainWindow::start()
{
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    m_window->show();
}

void TestHotkeysInMainWindow::init()
{
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
}

void TestHotkeysInMainWindow::cleanup()
{
    if (m_window) {
        m_window->FormCloseQuery();
        // Shut down, the program holds no hotkey any more.
        QCOMPARE(m_platform.fakeHotkeys().registeredCount(), 0);
    }
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

qint64 TestHotkeysInMainWindow::addClip(const QString &name, const QString &hotkey)
{
    Clip clip;
    clip.categoryId = m_window->categoryTree().DefaultCategoryId();
    clip.name = name;
    clip.type = QStringLiteral("Text");
    // A clip with its content, as capture stores one: a hotkey pastes it.
    TextBuffer content;
    content.setText(name);
    clip.id = m_window->store().clips().insertClipWithContent(clip, content.serialize());
    clip.hotkeyChars = hotkey;
    m_window->store().clips().updateClipProperties(clip);
    return clip.id;
}

QString TestHotkeysInMainWindow::hotkeyCell(qint64 clipId) const
{
    const auto *view = m_window->findChild<QTreeView *>(QStringLiteral("lstDetails"));
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, ClipListModel::IdColumn).data().toLongLong() == clipId)
            return model->index(row, ClipListModel::HotkeyColumn).data().toString();
    }
    return QStringLiteral("<no row>");
}

void TestHotkeysInMainWindow::propertiesGiveAHotkeyThatWorksAtOnce()
{
    start();
    const qint64 id = addClip(QStringLiteral("signature"));
    const qint64 unreadable = addClip(QStringLiteral("old"), QStringLiteral("9Z"));
    m_window->clipList().LoadClipList(m_window->categoryTree().DefaultCategoryId(), QString());
    m_window->clipList().selectClip(id);
    QCOMPARE(hotkeyCell(unreadable), QString());
    HotkeyManager *hotkeys = m_window->hotkeyManager();
    QVERIFY(hotkeys);
    QSignalSpy pressed(hotkeys, &HotkeyManager::clipHotkeyPressed);

    // The double click (DblClick 1) and the menu items run the same command.
    int runs = 0;
    m_window->setClipPropsRunner([&runs](TfrmClipProps &dialog) {
        ++runs;
        dialog.findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Signature"));
        dialog.findChild<QCheckBox *>(QStringLiteral("chkHotKey"))->click();
        auto *modifiers = dialog.findChild<QComboBox *>(QStringLiteral("cboSysKeys"));
        modifiers->setCurrentIndex(modifiers->findText(QStringLiteral("CTRL")));
        auto *keys = dialog.findChild<QComboBox *>(QStringLiteral("cboHotKey"));
        keys->setCurrentIndex(keys->findText(QStringLiteral("Q")));
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPaste"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        return dialog.result();
    });
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("mnuItemProps"))->isEnabled());
    m_window->findChild<QAction *>(QStringLiteral("mnuItemProps"))->trigger();
    QCOMPARE(runs, 1);
    QCOMPARE(hotkeyCell(id), QStringLiteral("CTRL-Q"));
    QVERIFY(m_platform.fakeHotkeys().press(mod::Control, 'Q'));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0), (QVariantList{id, QVariant::fromValue(HotkeyAction::Paste)}));

    // Cancelled, the hotkeys are read again all the same: one changed behind the dialog's back works too.
    m_window->setClipPropsRunner([](TfrmClipProps &dialog) {
        dialog.reject();
        return dialog.result();
    });
    Clip clip = *m_window->store().clips().clip(id);
    clip.hotkeyChars = QStringLiteral("F9");
    m_window->store().clips().updateClipProperties(clip);
    m_window->runCommand(Command::ItemProperties);
    QVERIFY(!m_platform.fakeHotkeys().press(mod::Control, 'Q'));
    QVERIFY(m_platform.fakeHotkeys().press(0, vk::F1 + 8));
    QCOMPARE(pressed.size(), 2);
    QVERIFY2(m_boxes.boxes().isEmpty(),
             qPrintable(m_boxes.boxes().isEmpty() ? QString() : m_boxes.boxes().first().text));
}

void TestHotkeysInMainWindow::takenHotkeyIsShownInTheStatusBar()
{
    m_platform.fakeHotkeys().setTaken(mod::Alt, vk::Down);
    start();
    const QString message = m_window->statusBar()->currentMessage();
    QVERIFY2(message.contains(QLatin1String("Alt+Down")), qPrintable(message));
    // Alt+Up was free and works.
    QSignalSpy previous(m_window->hotkeyManager(), &HotkeyManager::pastePreviousRequested);
    QVERIFY(m_platform.fakeHotkeys().press(mod::Alt, vk::Up));
    QCOMPARE(previous.size(), 1);
}

void TestHotkeysInMainWindow::showWindowHotkeyBringsTheWindowUp()
{
    start();
    m_window->store().WriteSetting(QStringLiteral("OpenNB"), QStringLiteral("1"));
    m_window->store().WriteSetting(QStringLiteral("OpenNBHK"), QStringLiteral("Ctrl+Alt+N"));
    // Read again as after the options dialog, it is registered.
    m_window->hotkeyManager()->RegisterGlobalHotkeys();
    m_window->mnuHideClick();
    QVERIFY(!m_window->isVisible() || m_window->isMinimized());
    QVERIFY(m_platform.fakeHotkeys().press(mod::Control | mod::Alt, 'N'));
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isMinimized());
}

QTEST_MAIN(TestHotkeysInMainWindow)
#include "tst_hotkeys_mainwindow.moc"
