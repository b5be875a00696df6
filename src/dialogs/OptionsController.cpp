#include "dialogs/OptionsController.h"
#include "dialogs/TfrmSettings.h"
#include "store/ClipStore.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "uikit/DialogPlacement.h"

#include <QScopeGuard>

namespace nim {

OptionsController::OptionsController(ClipStore &store, Settings &settings, UserSettings &userSettings, QWidget *window)
    : QObject(window)
    , m_store(store)
    , m_settings(settings)
    , m_userSettings(userSettings)
    , m_window(window)
    , m_run([](TfrmSettings &dialog) { return dialog.exec(); })
{}

OptionsController::~OptionsController() = default;

void OptionsController::Options2Click(qint64 defaultCategoryId, qint64 trashCategoryId)
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    Maintenance maintenance(m_store);
    const HeldPurgeRule defaultBefore =
        HeldPurgeRule::fromPurgeOptions(maintenance.ReadPurgeOptions(defaultCategoryId));
    const HeldPurgeRule trashBefore = HeldPurgeRule::fromPurgeOptions(maintenance.ReadPurgeOptions(trashCategoryId));

    TfrmSettings dialog(m_settings, m_store, m_userSettings, m_window);
    dialog.setPurgeRules(defaultBefore, trashBefore);
    dialog.setBrowserAvailable(m_browserAvailable);
    connect(&dialog, &TfrmSettings::dataDirectoryChanged, this, &OptionsController::dataDirectoryChanged);
    connect(&dialog, &TfrmSettings::webHistoryDeleted, this, &OptionsController::webHistoryDeleted);
    dialog.FormShow();
    if (m_window)
        centerOver(dialog, *m_window);

    m_dialog = &dialog;
    emit aboutToEdit();
    // Whatever happens from here, the hotkeys come back.
    const auto applied = qScopeGuard([this] {
        m_dialog = nullptr;
        emit settingsApplied();
    });
    m_run(dialog);
    if (!m_store.isOpen())
        return; // the program was ended from the tray while the dialog was open
    // Confirmed or not, the held rules are stored (unchanged when cancelled) and the settings read again.
    if (defaultCategoryId != 0)
        m_store.categories().setPurgeOptions(defaultCategoryId, dialog.defaultPurgeRule().purgeOptions());
    if (trashCategoryId != 0)
        m_store.categories().setPurgeOptions(trashCategoryId, dialog.trashPurgeRule().purgeOptions());
    m_settings.LoadSettings();
}

} // namespace nim
