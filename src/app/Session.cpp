#include "app/Session.h"
#include "app/CommandLine.h"
#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ScreenCapture.h"
#include "capture/SoundPlayer.h"
#include "capture/SourceDetection.h"
#include "dialogs/ScreenAreaPicker.h"
#include "dialogs/TfrmGetComments.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "recall/ClipCopier.h"
#include "recall/HotkeyManager.h"
#include "recall/PasteEngine.h"
#include "recall/PastePicker.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/DataDirectory.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"
#include "store/TextIndexBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nim {

Session::Session(Platform &platform, UserSettings &userSettings, SecretStore &secrets, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_userSettings(userSettings)
    , m_store(&TextBuffer::plainTextOf)
    , m_settings(std::make_unique<Settings>(m_store, userSettings, secrets))
    , m_editCache(std::make_unique<TextBuffer>())
    , m_imageCache(std::make_unique<PictureBuffer>())
{
    buildCapture();
    buildRecall();
    // The engine module is only looked for here; the web pane loads it when it is first shown.
    m_webEngine = WebPane::moduleFactory(WebPane::engineModulePath());
    m_settings->setBrowserAvailable(bool(m_webEngine));

    connect(m_settings.get(), &Settings::loaded, this, [this] {
        m_paste->setVividPaste(m_settings->value(setting::kVividPaste));
        m_pipeline->setCaptureOn(!m_settings->value(setting::kCaptureOff));
        applyClipboardSettings();
    });
    TextIndexBuilder &indexBuilder = m_store.textIndexBuilder();
    connect(&indexBuilder, &TextIndexBuilder::failed, this, [this](const QString &message) {
        emit errorOccurred(tr("The search index of older clips could not be built; searches read those clips "
                              "directly.\n%1")
                               .arg(message));
    });
}

Session::~Session()
{
    shutDown();
}

void Session::attachWindow(SessionWindow &window)
{
    m_window = &window;
}

void Session::buildCapture()
{
    SourceDetection::Hooks sourceHooks;
    sourceHooks.isMainWindow = [this](WindowHandle window) {
        return m_window && m_window->isMainWindow(window);
    };
    // Copied in the built-in browser: the page it shows.
    sourceHooks.webPaneAddress = [this]() -> std::optional<QString> {
        if (!m_window || !m_webEngine || !m_window->webTabShowing())
            return std::nullopt;
        return m_window->webPaneAddress();
    };
    m_sourceDetection = std::make_unique<SourceDetection>(m_store, *m_settings, m_platform.desktop(),
                                                          m_platform.browserAddress(), sourceHooks);
    connect(m_sourceDetection.get(), &SourceDetection::correctionFailed, this, &Session::errorOccurred);

    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = sourceHooks.isMainWindow;
    SourceDetection *source = m_sourceDetection.get();
    hooks.sourceAddress = [source](const QString &address, const QString &window, WindowHandle front) {
        return source->SourceAddress(address, window, front);
    };
    hooks.pauseTimer = [source] {
        source->captureStarted();
    };
    hooks.resumeTimer = [source] {
        source->captureEnded();
    };
    hooks.browserTabShowing = [this] {
        return m_window && m_window->webTabShowing();
    };
    hooks.browserAddress = [this] {
        return m_window ? m_window->webPaneAddress() : QString();
    };
    hooks.askComments = [] {
        return TfrmGetComments::ask();
    };
    hooks.playSound = [](const QString &file) {
        playSoundAndWait(file);
    };
    hooks.pasteIntoWindow = [this](const QString &title) {
        m_paste->PasteIntoWindow(title);
    };
    m_pipeline = std::make_unique<CapturePipeline>(m_store, *m_settings, *m_editCache, *m_imageCache,
                                                   m_platform.desktop(), m_rules, hooks);
    connect(m_pipeline.get(), &CapturePipeline::clipStored, source, &SourceDetection::clipStored);
    connect(m_pipeline.get(), &CapturePipeline::captureFailed, this, &Session::errorOccurred);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform.clipboard(), *m_pipeline);

    ScreenCapture::Hooks screenHooks;
    screenHooks.hideMainWindow = [this] {
        emit hideMainWindowRequested();
    };
    screenHooks.showMainWindow = [this] {
        emit showMainWindowRequested();
    };
    screenHooks.pickArea = [](const QImage &still, const QRect &desktop, ScreenCapture::AreaChosen done) {
        auto *picker = new ScreenAreaPicker(still, desktop);
        connect(picker, &ScreenAreaPicker::picked, picker, [done](const QRect &area) { done(area); });
        connect(picker, &ScreenAreaPicker::dismissed, picker, [done] { done(std::nullopt); });
        picker->start();
    };
    m_screenCapture =
        std::make_unique<ScreenCapture>(m_platform.screenPictures(), m_platform.clipboard(), *m_pipeline, screenHooks);
    connect(m_screenCapture.get(), &ScreenCapture::failed, this, &Session::errorOccurred);
}

void Session::buildRecall()
{
    ClipCopier::Hooks copyHooks;
    CapturePipeline *pipeline = m_pipeline.get();
    copyHooks.setSelfCopy = [pipeline] {
        pipeline->setSelfCopy();
    };
    copyHooks.clearSelfCopy = [pipeline] {
        pipeline->clearSelfCopy();
    };
    copyHooks.setLastClipText = [pipeline](const QString &text) {
        pipeline->setLastClipText(text);
    };
    m_copier = std::make_unique<ClipCopier>(m_store, m_platform.clipboard(), *m_editCache, *m_imageCache, copyHooks);

    PasteEngine::ClipListHooks list;
    list.selectedRow = [this] {
        return m_window ? m_window->selectedRow() : -1;
    };
    list.rowCount = [this] {
        return m_window ? m_window->rowCount() : 0;
    };
    list.clipIdAt = [this](int row) {
        return m_window ? m_window->clipIdAt(row) : qint64(0);
    };
    list.selectRow = [this](int row) {
        if (m_window)
            m_window->selectRow(row);
    };
    m_paste = std::make_unique<PasteEngine>(*m_settings, m_platform.clipboard(), m_platform.desktop(),
                                            m_platform.keyInjector(), *m_copier, list);
    connect(m_paste.get(), &PasteEngine::failed, this, &Session::errorOccurred);

    m_picker = std::make_unique<PastePicker>(m_store, *m_settings, m_platform.desktop(), *m_paste,
                                             [this] { return m_window ? m_window->trashCategoryId() : qint64(0); });
    connect(m_picker.get(), &PastePicker::aboutToOpen, this, &Session::hideMainWindowRequested);
    connect(m_picker.get(), &PastePicker::failed, this, &Session::errorOccurred);

    m_hotkeys = std::make_unique<HotkeyManager>(m_store, m_platform.hotkeys());
    HotkeyManager *hotkeys = m_hotkeys.get();
    // LoadSettings runs again after the options: the global hotkeys follow the new settings.
    connect(m_settings.get(), &Settings::pastePickerHotkeyRequested, hotkeys, &HotkeyManager::RegisterPickerHotkey);
    connect(m_settings.get(), &Settings::navigationHotkeysRequested, hotkeys, &HotkeyManager::RegisterGlobalHotkeys);
    connect(hotkeys, &HotkeyManager::showMainWindowRequested, this, &Session::showMainWindowRequested);
    // What the hotkeys ask for, the paste engine does; it lets go of the hotkeys while it types.
    PasteEngine *paste = m_paste.get();
    connect(hotkeys, &HotkeyManager::clipHotkeyPressed, paste, &PasteEngine::pasteClipByHotkey);
    connect(hotkeys, &HotkeyManager::pastePickerRequested, m_picker.get(), &PastePicker::run);
    connect(hotkeys, &HotkeyManager::pasteNextRequested, paste, &PasteEngine::pasteNext);
    connect(hotkeys, &HotkeyManager::pastePreviousRequested, paste, &PasteEngine::pastePrevious);
    paste->setInjectionGuard([hotkeys] { hotkeys->suspend(); }, [hotkeys] { hotkeys->resume(); });
}

QStringList Session::moveDataDirectory(const QString &folder)
{
    // The web and e-mail address histories, the personal spelling words and the start page.
    QStringList failed;
    for (const char *name : {"_history", "_emails", "spelling-words.txt", "index.html"}) {
        const QString source = QDir(m_dataDirectory).filePath(QLatin1String(name));
        const QString target = QDir(folder).filePath(QLatin1String(name));
        if (QFileInfo::exists(source) && !QFileInfo::exists(target) && !QFile::copy(source, target))
            failed.append(QLatin1String(name));
    }
    m_dataDirectory = folder;
    return failed;
}

int Session::copyCount() const
{
    return m_monitor ? m_monitor->copyCount() : 0;
}

void Session::openStore(const CommandLine &commandLine)
{
    DataDirectoryInputs inputs;
    inputs.programFolder = QCoreApplication::applicationDirPath();
    inputs.commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    inputs.overrideDir = commandLine.dataDir;
    m_dataDirectory = ChooseDataDirectory(m_userSettings, inputs).path;
    m_store.open(m_dataDirectory);
    m_store.schema().PrepareSchema();
    m_settings->LoadSettings();
}

void Session::purgeExpired()
{
    Maintenance(m_store).AutoPurge();
}

void Session::startCapture(qint64 defaultCategoryId)
{
    m_pipeline->setDefaultCategoryId(defaultCategoryId);
    m_pipeline->setCaptureOn(!m_settings->value(setting::kCaptureOff));
    m_monitor->start();
    applyClipboardSettings();
    m_paste->startTracking();
    m_hotkeys->registerAll();
}

void Session::startBackgroundWork()
{
    // Clips stored before the text index existed are indexed in the background; searches meanwhile read them.
    if (m_store.isOpen())
        m_store.startTextIndexBuild();
}

void Session::applyClipboardSettings()
{
    if (m_monitor)
        m_monitor->applySettings(m_settings->value(setting::kClipboardManager),
                                 m_settings->value(setting::kCapturePrimary));
}

bool Session::toggleCapture()
{
    const bool on = !m_pipeline->captureOn();
    m_pipeline->setCaptureOn(on);
    m_settings->setCaptureOn(on);
    return on;
}

ScriptCommands::Hooks Session::scriptHooks()
{
    ScriptCommands::Hooks hooks;
    hooks.addText = [this](const QString &text) {
        return m_pipeline->captureText(text, tr("Command line"));
    };
    hooks.copyClip = [this](qint64 clipId) {
        const ClipCopier::Result copied = m_copier->CopyClipToClipboard(clipId);
        if (copied.status == ClipCopier::Result::Status::Copied)
            return PlatformResult::ok();
        return PlatformResult::failed(
            copied.message.isEmpty() ? tr("Clip %1 has nothing to put on the clipboard.").arg(clipId) : copied.message);
    };
    return hooks;
}

void Session::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_store.isOpen() && m_settings->value(setting::kBackup)) {
        try {
            Maintenance(m_store).BackupDatabase(int(m_settings->value(setting::kNumBaks)));
        } catch (const std::exception &error) {
            qCWarning(lcApp, "the backup at exit failed: %s", error.what());
        }
    }
    m_hotkeys->unregisterAll();
    m_paste->stopTracking();
    m_monitor.reset();
    m_sourceDetection.reset(); // no late address may reach a closed store
    m_store.close();
}

} // namespace nim
