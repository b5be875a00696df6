#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace nim {

class ClipStore;
class Settings;
class TfrmSettings;
class UserSettings;

/// Runs the options dialog, one at a time: holds the purge rules of the default and Trash categories around
/// it, stores them and reloads the settings afterwards, whether the dialog was confirmed or not.
class OptionsController : public QObject
{
    Q_OBJECT

public:
    OptionsController(ClipStore &store, Settings &settings, UserSettings &userSettings, QWidget *window);
    ~OptionsController() override;

    /// Opens the dialog for the given default and Trash categories; when it is open already, brings it up.
    void Options2Click(qint64 defaultCategoryId, qint64 trashCategoryId);
    bool isOpen() const { return m_dialog != nullptr; }

    /// Whether the built-in browser exists (the dialog offers the choice of browser only then).
    void setBrowserAvailable(bool available) { m_browserAvailable = available; }
    /// Shows the dialog and returns its result; by default exec(). Tests drive the dialog here instead.
    void setRunner(std::function<int(TfrmSettings &)> runner) { m_run = std::move(runner); }

signals:
    /// The dialog is about to show: the global hotkeys are released so that their keys can be typed in it.
    void aboutToEdit();
    /// The dialog has closed and the settings are loaded again: the global hotkeys are registered again.
    void settingsApplied();
    /// The database moved to `folder`.
    void dataDirectoryChanged(const QString &folder);
    /// The web history was deleted.
    void webHistoryDeleted();

private:
    ClipStore &m_store;
    Settings &m_settings;
    UserSettings &m_userSettings;
    QWidget *m_window;
    bool m_browserAvailable = false;
    std::function<int(TfrmSettings &)> m_run;
    TfrmSettings *m_dialog = nullptr; ///< the open dialog, for as long as it is open
};

} // namespace nim
