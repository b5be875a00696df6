#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nim {

class ClipStore;
class HotkeyField;
class NumberField;
class Settings;
class UserSettings;

/// A purge rule as the options hold it while they are open: the kind letter ('N', 'D' or 'L') and the number.
struct HeldPurgeRule
{
    QChar kind = QLatin1Char('N');
    qint64 number = 0;

    /// Reads a PurgeOpts text; an empty or unreadable one is "never".
    static HeldPurgeRule fromPurgeOptions(const QString &purgeOpts);
    /// The PurgeOpts text to store.
    QString purgeOptions() const;
    bool operator==(const HeldPurgeRule &) const = default;
};

/// "Options": the program's settings on five pages. It shows the settings as stored, and OK writes every one in
/// its stored form, then moves the data folder when its field changed. Cancel writes nothing. The purge rules
/// of the default and Trash categories are only held here; whoever opened the dialog stores them.
class TfrmSettings : public QDialog
{
    Q_OBJECT

public:
    TfrmSettings(Settings &settings, ClipStore &store, UserSettings &userSettings, QWidget *parent = nullptr);
    ~TfrmSettings() override;

    /// The held purge rules of the default and the Trash category, shown in the days fields.
    void setPurgeRules(const HeldPurgeRule &defaultCategory, const HeldPurgeRule &trash);
    HeldPurgeRule defaultPurgeRule() const { return m_defaultPurge; }
    HeldPurgeRule trashPurgeRule() const { return m_trashPurge; }
    /// Whether the built-in browser exists; without it the choice of browser is disabled.
    void setBrowserAvailable(bool available) { m_browserAvailable = available; }
    /// The program started with the session, and the folder its entry goes in.
    void setAutostart(const QString &executable, const QString &folder);

    /// Seams for the standard dialogs and the sound: each gets the dialog and the current text.
    using Chooser = std::function<QString(QWidget *parent, const QString &current)>;
    void setWavChooser(Chooser chooser) { m_chooseWav = std::move(chooser); }
    void setFolderChooser(Chooser chooser) { m_chooseFolder = std::move(chooser); }
    void setSoundPlayer(std::function<void(const QString &)> play) { m_playSound = std::move(play); }

    /// Fills every control from the settings and opens the first page.
    void FormShow();
    /// Writes the settings and closes (accepted). Refuses with a message, writing nothing and staying open,
    /// when a days field does not hold a number or the new data folder cannot take the database.
    bool btnOKClick();

    /// A setting the dialog shows: how its controls show the stored value, and how they write theirs.
    struct Binding
    {
        std::function<void()> fill;
        std::function<void()> write;
    };

signals:
    /// The web history file was deleted: the browser pane empties its address list.
    void webHistoryDeleted();
    /// The database now lives in `folder`.
    void dataDirectoryChanged(const QString &folder);

private:
    QWidget *buildGeneralPage();
    QWidget *buildAppearancePage();
    QWidget *buildHotkeysPage();
    QWidget *buildInternetPage();
    QWidget *buildAdvancedPage();
    /// Binds the controls to their settings (m_bindings).
    void bindSettings();
    void writeSettings();
    /// The held rule a purge box and its days field stand for; false (and a message) when the days are no number.
    bool readPurgeField(QCheckBox *box, QLineEdit *days, HeldPurgeRule &rule);
    void pastePickerToggled(bool checked);
    void browseWav();
    void browseDataFolder();
    void deleteHistoryFile(const char *fileName, const QString &done);
    void refuse(QWidget *field, const QString &message);

    Settings &m_settings;
    ClipStore &m_store;
    UserSettings &m_userSettings;
    HeldPurgeRule m_defaultPurge;
    HeldPurgeRule m_trashPurge;
    bool m_browserAvailable = false;
    bool m_pastePickerWasOn = false;
    QString m_executable;
    QString m_autostartFolder;
    Chooser m_chooseWav;
    Chooser m_chooseFolder;
    std::function<void(const QString &)> m_playSound;
    QList<Binding> m_bindings; ///< in the order they are written

    QTabWidget *m_pages = nullptr;
    // General
    NumberField *m_txtNumClips = nullptr;
    QCheckBox *m_chkPastePicker = nullptr;
    HotkeyField *m_hkPastePicker = nullptr;
    QCheckBox *m_chkShowTrash = nullptr;
    QButtonGroup *m_dblClick = nullptr;
    QCheckBox *m_chkPlayWav = nullptr;
    QLineEdit *m_txtWavFile = nullptr;
    QPushButton *m_btnBrowseWav = nullptr;
    QCheckBox *m_chkStartMin = nullptr;
    QCheckBox *m_chkWinStart = nullptr;
    QCheckBox *m_chkCloseButton = nullptr;
    QCheckBox *m_chkBackup = nullptr;
    NumberField *m_txtNumBaks = nullptr;
    QCheckBox *m_chkIgnoreHDrops = nullptr;
    QCheckBox *m_chkLiveSpelling = nullptr;
    // Appearance
    QComboBox *m_cboCommentFont = nullptr;
    QLineEdit *m_txtCommentSize = nullptr;
    QComboBox *m_cboDefFont = nullptr;
    QLineEdit *m_txtDefSize = nullptr;
    QComboBox *m_cboClipListFont = nullptr;
    QLineEdit *m_txtClipListSize = nullptr;
    QComboBox *m_cboCatFont = nullptr;
    QLineEdit *m_txtCatSize = nullptr;
    QCheckBox *m_chkEnableUrls = nullptr;
    QComboBox *m_cboUrlColor = nullptr;
    QCheckBox *m_chkAutoExpand = nullptr;
    QCheckBox *m_chkExpandOnStart = nullptr;
    QCheckBox *m_chkSplash = nullptr;
    QButtonGroup *m_imageScale = nullptr;
    // Hotkeys
    QCheckBox *m_chkOpenNB = nullptr;
    HotkeyField *m_hkOpenNB = nullptr;
    QCheckBox *m_chkPasteNext = nullptr;
    HotkeyField *m_hkPasteNext = nullptr;
    QCheckBox *m_chkPastePrev = nullptr;
    HotkeyField *m_hkPastePrev = nullptr;
    // Internet
    QGroupBox *m_grpUrlLaunch = nullptr;
    QButtonGroup *m_urlLaunch = nullptr;
    QCheckBox *m_chkAltIE = nullptr;
    QLineEdit *m_txtAltIE = nullptr;
    QLineEdit *m_txtEmail = nullptr;
    QLineEdit *m_txtSmtpServer = nullptr;
    QLineEdit *m_txtSmtpUser = nullptr;
    QLineEdit *m_txtSmtpPass = nullptr;
    QLineEdit *m_txtDelicious = nullptr;
    // Advanced
    QCheckBox *m_chkIgnoreText = nullptr;
    QLineEdit *m_txtTextSize = nullptr;
    QCheckBox *m_chkIgnoreImage = nullptr;
    QLineEdit *m_txtImageSize = nullptr;
    QCheckBox *m_chkPurgeDefault = nullptr;
    QLineEdit *m_txtPurgeDefault = nullptr;
    QCheckBox *m_chkPurgeTrash = nullptr;
    QLineEdit *m_txtPurgeTrash = nullptr;
    QLineEdit *m_txtDataLocation = nullptr;
    QPlainTextEdit *m_txtTerminalClasses = nullptr;
    QCheckBox *m_chkClipboardManager = nullptr;
    QCheckBox *m_chkCapturePrimary = nullptr;
};

} // namespace nim
