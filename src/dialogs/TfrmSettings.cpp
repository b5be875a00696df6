#include "dialogs/TfrmSettings.h"
#include "Version.h"
#include "capture/SoundPlayer.h"
#include "dialogs/SettingsFields.h"
#include "platform/ProgramFiles.h"
#include "store/ClipStore.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>
#include <type_traits>

namespace nim {

namespace {

struct NamedColour
{
    const char *name;
    quint32 bgr; ///< 0x00BBGGRR, as the setting stores it
};

// The colours the link colour list offers, as stored.
constexpr NamedColour kColours[] = {
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("nim::TfrmSettings", "White"), 0xFFFFFF},
};

QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QIcon swatch(quint32 bgr)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(fromBgr(bgr));
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit *textField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QRadioButton *radio(QButtonGroup *group, int id, const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button, id);
    return button;
}

/// A box that enables its fields while it is checked.
void enables(QCheckBox *box, std::initializer_list<QWidget *> fields)
{
    const QList<QWidget *> list(fields);
    QObject::connect(box, &QCheckBox::toggled, box, [list](bool on) {
        for (QWidget *field : list)
            field->setEnabled(on);
    });
}

QComboBox *fontList(const char *name, QWidget *parent)
{
    // Editable, so that a font that is not installed keeps its stored name rather than becoming another.
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(QFontDatabase::families());
    return list;
}

void checkId(QButtonGroup *group, qint64 id)
{
    if (QAbstractButton *button = group->button(int(id)))
        button->setChecked(true);
}

QString programName()
{
    return QString::fromLatin1(kProgramName);
}

/// Reads a number field: nothing for an empty field (the setting is then not set) or digits no number holds.
std::optional<qint64> numberIn(const QString &text)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

/// A check box that shows a flag, and enables its fields while checked.
template <setting::Form F>
TfrmSettings::Binding checkBinding(Settings &s, QCheckBox *box, const setting::TypedKey<F> &key,
                                   QList<QWidget *> fields = {})
{
    return {[&s, box, &key, fields] {
                const bool on = s.value(key);
                box->setChecked(on);
                for (QWidget *field : fields)
                    field->setEnabled(on);
            },
            [&s, box, &key] {
                s.setValue(key, box->isChecked());
            }};
}

/// A field of digits that shows a number; an empty field writes the setting as not set.
template <typename Field>
TfrmSettings::Binding numberBinding(Settings &s, Field *field, const setting::NumberKey &key)
{
    return {[&s, field, &key] { field->setText(QString::number(s.value(key))); },
            [&s, field, &key] {
                if (const std::optional<qint64> number = numberIn(field->text()))
                    s.setValue(key, *number);
                else
                    s.writeSetting(key.name(), QString());
            }};
}

/// A text field or font list that shows a text.
template <typename Field>
TfrmSettings::Binding textBinding(Settings &s, Field *field, const setting::TextKey &key)
{
    if constexpr (std::is_same_v<Field, QComboBox>)
        return {[&s, field, &key] { field->setCurrentText(s.value(key)); },
                [&s, field, &key] {
                    s.setValue(key, field->currentText());
                }};
    else
        return {[&s, field, &key] { field->setText(s.value(key)); },
                [&s, field, &key] {
                    s.setValue(key, field->text());
                }};
}

/// A global hotkey: its switch, and the field of its key combination enabled while the switch is on.
TfrmSettings::Binding hotkeyBinding(Settings &s, QCheckBox *box, HotkeyField *field, const setting::FlagKey &active,
                                    const setting::HotkeyKey &combination)
{
    return {[&s, box, field, &active, &combination] {
                const bool on = s.value(active);
                box->setChecked(on);
                field->setEnabled(on);
                field->setHotkeyText(s.value(combination));
            },
            [&s, box, field, &active, &combination] {
                s.setValue(active, box->isChecked());
                s.setValue(combination, field->text());
            }};
}

} // namespace

HeldPurgeRule HeldPurgeRule::fromPurgeOptions(const QString &purgeOpts)
{
    const PurgeRule rule = PurgeRule::parse(purgeOpts);
    switch (rule.kind) {
    case PurgeRule::Kind::Days:
        return {QLatin1Char('D'), rule.number};
    case PurgeRule::Kind::Latest:
        return {QLatin1Char('L'), rule.number};
    case PurgeRule::Kind::Never:
        break;
    }
    return {};
}

QString HeldPurgeRule::purgeOptions() const
{
    return FormatPurgeOptions(kind, QString::number(number));
}

TfrmSettings::TfrmSettings(Settings &settings, ClipStore &store, UserSettings &userSettings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_store(store)
    , m_userSettings(userSettings)
    , m_executable(QCoreApplication::applicationFilePath())
    , m_autostartFolder(autostartFolder())
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_chooseWav = [](QWidget *parent, const QString &current) {
        return QFileDialog::getOpenFileName(parent, QString(), current, tr("Wav Files (*.wav)"));
    };
    m_chooseFolder = [](QWidget *parent, const QString &current) {
        return QFileDialog::getExistingDirectory(parent, tr("Data Location"), current, QFileDialog::ShowDirsOnly);
    };
    m_playSound = [](const QString &file) {
        playSoundAndWait(file);
    };

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcSettings"));
    m_pages->addTab(buildGeneralPage(), tr("General"));
    m_pages->addTab(buildAppearancePage(), tr("Appearance"));
    m_pages->addTab(buildHotkeysPage(), tr("Hotkeys"));
    m_pages->addTab(buildInternetPage(), tr("Internet"));
    m_pages->addTab(buildAdvancedPage(), tr("Advanced"));
    bindSettings();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, [this] { guard(this, [this] { btnOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(324, 441);
}

TfrmSettings::~TfrmSettings() = default;

void TfrmSettings::setPurgeRules(const HeldPurgeRule &defaultCategory, const HeldPurgeRule &trash)
{
    m_defaultPurge = defaultCategory;
    m_trashPurge = trash;
}

void TfrmSettings::setAutostart(const QString &executable, const QString &folder)
{
    m_executable = executable;
    m_autostartFolder = folder;
}

QWidget *TfrmSettings::buildGeneralPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *tray = new QGroupBox(tr("Tray Clip Menu && Paste Picker : "), page);
    m_txtNumClips = new NumberField(5, 50, tray);
    m_txtNumClips->setObjectName(QStringLiteral("txtNumClips"));
    m_chkPastePicker = checkBox("chkPastePicker", tr("Display PastePicker Box  with:"), tray);
    m_hkPastePicker = new HotkeyField(tray);
    m_hkPastePicker->setObjectName(QStringLiteral("hkPastePicker"));
    m_hkPastePicker->setRequireModifier(true);
    m_chkShowTrash = checkBox("chkShowTrash", tr("Display Items in Trash Category"), tray);
    auto *trayGrid = new QGridLayout(tray);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Show"), tray));
    countRow->addWidget(m_txtNumClips);
    countRow->addWidget(new QLabel(tr("clips in tray menu and PastePicker."), tray), 1);
    trayGrid->addLayout(countRow, 0, 0, 1, 2);
    trayGrid->addWidget(m_chkPastePicker, 1, 0);
    trayGrid->addWidget(m_hkPastePicker, 1, 1);
    trayGrid->addWidget(m_chkShowTrash, 2, 0, 1, 2);
    connect(m_chkPastePicker, &QCheckBox::toggled, this, &TfrmSettings::pastePickerToggled);
    layout->addWidget(tray);

    auto *dblClick = new QGroupBox(tr("Double Click Action : "), page);
    m_dblClick = new QButtonGroup(this);
    auto *dblRow = new QHBoxLayout(dblClick);
    dblRow->addWidget(radio(m_dblClick, 0, "rbDblProperties", tr("View Properties"), dblClick));
    dblRow->addWidget(radio(m_dblClick, 1, "rbDblCopy", tr("Copy To Clipboard"), dblClick));
    layout->addWidget(dblClick);

    auto *sound = new QGroupBox(tr("Sound Effect : "), page);
    m_chkPlayWav = checkBox("chkPlayWav", tr("Play this wav file when capturing clips :"), sound);
    m_txtWavFile = textField("txtWavFile", sound);
    m_btnBrowseWav = new QPushButton(tr("..."), sound);
    m_btnBrowseWav->setObjectName(QStringLiteral("btnBrowseWav"));
    connect(m_btnBrowseWav, &QPushButton::clicked, this, [this] { guard(this, [this] { browseWav(); }); });
    enables(m_chkPlayWav, {m_txtWavFile, m_btnBrowseWav});
    auto *soundGrid = new QGridLayout(sound);
    soundGrid->addWidget(m_chkPlayWav, 0, 0, 1, 2);
    soundGrid->addWidget(m_txtWavFile, 1, 0);
    soundGrid->addWidget(m_btnBrowseWav, 1, 1);
    layout->addWidget(sound);

    auto *startup = new QGroupBox(tr("Startup : "), page);
    m_chkStartMin = checkBox("chkStartMin", tr("Start Minimized."), startup);
    m_chkWinStart = checkBox("chkWinStart", tr("Run at Windows Start"), startup);
    auto *startRow = new QHBoxLayout(startup);
    startRow->addWidget(m_chkStartMin);
    startRow->addWidget(m_chkWinStart);
    layout->addWidget(startup);

    auto *close = new QGroupBox(tr("Close Button : "), page);
    m_chkCloseButton = checkBox("chkCloseButton", tr("Minimizes Window."), close);
    (new QHBoxLayout(close))->addWidget(m_chkCloseButton);
    layout->addWidget(close);

    auto *backup = new QGroupBox(tr("Database Backup : "), page);
    m_chkBackup = checkBox("chkBackup", tr("Create copy on exit."), backup);
    m_txtNumBaks = new NumberField(1, 9999, backup);
    m_txtNumBaks->setObjectName(QStringLiteral("txtNumBaks"));
    auto *backupRow = new QHBoxLayout(backup);
    backupRow->addWidget(m_chkBackup);
    backupRow->addWidget(new QLabel(tr("Keep"), backup));
    backupRow->addWidget(m_txtNumBaks);
    backupRow->addWidget(new QLabel(tr("Backups"), backup));
    layout->addWidget(backup);

    auto *drops = new QGroupBox(tr("Drop Files : "), page);
    m_chkIgnoreHDrops = checkBox("chkIgnoreHDROPS", tr("Ignore Drop Files."), drops);
    (new QHBoxLayout(drops))->addWidget(m_chkIgnoreHDrops);
    layout->addWidget(drops);

    auto *spelling = new QGroupBox(tr("Spelling : "), page);
    m_chkLiveSpelling = checkBox("chkLiveSpelling", tr("Enable Live Spell Checking"), spelling);
    // The spell checker takes the desktop's language and has nothing else to set.
    auto *spellOptions = new QPushButton(tr("Options..."), spelling);
    spellOptions->setObjectName(QStringLiteral("btnSpellOptions"));
    spellOptions->setEnabled(false);
    spellOptions->setToolTip(tr("Spelling follows the desktop's language; there is nothing else to set."));
    auto *spellRow = new QHBoxLayout(spelling);
    spellRow->addWidget(m_chkLiveSpelling, 1);
    spellRow->addWidget(spellOptions);
    layout->addWidget(spelling);
    layout->addStretch(1);
    return page;
}

QWidget *TfrmSettings::buildAppearancePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *fonts = new QGroupBox(tr("Fonts : "), page);
    auto *grid = new QGridLayout(fonts);
    const auto fontRow = [fonts, grid](int row, const QString &caption, QComboBox *list, QLineEdit *size,
                                       const QString &sizeCaption) {
        grid->addWidget(new QLabel(caption, fonts), row, 0);
        grid->addWidget(list, row, 1);
        grid->addWidget(new QLabel(sizeCaption, fonts), row, 2);
        grid->addWidget(size, row, 3);
    };
    m_cboCommentFont = fontList("cboCommentFont", fonts);
    m_txtCommentSize = digitsField(QStringLiteral("txtCommentSize"), fonts);
    m_cboDefFont = fontList("cboDefFont", fonts);
    m_txtDefSize = digitsField(QStringLiteral("txtDefSize"), fonts);
    m_cboClipListFont = fontList("cboClipListFont", fonts);
    m_txtClipListSize = digitsField(QStringLiteral("txtClipListSize"), fonts);
    m_cboCatFont = fontList("cboCatFont", fonts);
    m_txtCatSize = digitsField(QStringLiteral("txtCatSize"), fonts);
    fontRow(0, tr("Comments : "), m_cboCommentFont, m_txtCommentSize, tr("Size: "));
    fontRow(1, tr("Plain Text Clip :"), m_cboDefFont, m_txtDefSize, tr("Size: "));
    fontRow(2, tr("Clip List:"), m_cboClipListFont, m_txtClipListSize, tr("Size: "));
    fontRow(3, tr("Categories:"), m_cboCatFont, m_txtCatSize, tr("Size:"));
    grid->setColumnStretch(1, 1);
    layout->addWidget(fonts);

    auto *urls = new QGroupBox(tr("URL Display : "), page);
    m_chkEnableUrls = checkBox("chkEnableURLs", tr("Enable URLs in Clip List"), urls);
    m_cboUrlColor = new QComboBox(urls);
    m_cboUrlColor->setObjectName(QStringLiteral("cboURLColor"));
    for (const NamedColour &colour : kColours)
        m_cboUrlColor->addItem(swatch(colour.bgr), tr(colour.name), colour.bgr);
    auto *urlGrid = new QGridLayout(urls);
    urlGrid->addWidget(m_chkEnableUrls, 0, 0, 1, 2);
    urlGrid->addWidget(new QLabel(tr("Active URL Color:"), urls), 1, 0);
    urlGrid->addWidget(m_cboUrlColor, 1, 1);
    layout->addWidget(urls);

    auto *tree = new QGroupBox(tr("Category Tree : "), page);
    m_chkAutoExpand = checkBox("chkAutoExpand", tr("Auto Expand Selection"), tree);
    m_chkExpandOnStart = checkBox("chkExpandOnStart", tr("Expand on Startup"), tree);
    auto *treeRow = new QHBoxLayout(tree);
    treeRow->addWidget(m_chkAutoExpand);
    treeRow->addWidget(m_chkExpandOnStart);
    layout->addWidget(tree);

    auto *splash = new QGroupBox(tr("Splash Screen : "), page);
    m_chkSplash = checkBox("chkSplash", tr("Enable Splash Screen - Displays Startup Progress."), splash);
    auto *splashColumn = new QVBoxLayout(splash);
    splashColumn->addWidget(m_chkSplash);
    splashColumn->addWidget(new QLabel(tr("The larger the database the longer startup will take."), splash));
    layout->addWidget(splash);

    auto *images = new QGroupBox(tr("Image Clips : "), page);
    m_imageScale = new QButtonGroup(this);
    auto *imageRow = new QHBoxLayout(images);
    imageRow->addWidget(radio(m_imageScale, 0, "rbScroll", tr("Scroll"), images));
    imageRow->addWidget(radio(m_imageScale, 1, "rbScale", tr("Scale"), images));
    imageRow->addWidget(radio(m_imageScale, 2, "rbStretch", tr("Stretch"), images));
    layout->addWidget(images);
    layout->addStretch(1);
    return page;
}

QWidget *TfrmSettings::buildHotkeysPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    const auto row = [page, grid](int at, const char *boxName, const QString &caption, const char *fieldName,
                                  QCheckBox *&box, HotkeyField *&field) {
        box = checkBox(boxName, caption, page);
        field = new HotkeyField(page);
        field->setObjectName(QString::fromLatin1(fieldName));
        enables(box, {field});
        grid->addWidget(box, at, 0);
        grid->addWidget(field, at, 1);
    };
    row(0, "chkOpenNB", tr("Open Nimbrelle:"), "hkOpenNB", m_chkOpenNB, m_hkOpenNB);
    row(1, "chkPasteNext", tr("Next Clip:"), "hkPasteNext", m_chkPasteNext, m_hkPasteNext);
    row(2, "chkPastePrev", tr("Previous Clip:"), "hkPastePrev", m_chkPastePrev, m_hkPastePrev);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget *TfrmSettings::buildInternetPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    m_grpUrlLaunch = new QGroupBox(tr("Launching URLs : "), page);
    m_grpUrlLaunch->setObjectName(QStringLiteral("grpURLLaunch"));
    m_urlLaunch = new QButtonGroup(this);
    auto *launchColumn = new QVBoxLayout(m_grpUrlLaunch);
    launchColumn->addWidget(
        radio(m_urlLaunch, 0, "rbExternalBrowser", tr("Launch Internet Links in External Browser"), m_grpUrlLaunch));
    launchColumn->addWidget(
        radio(m_urlLaunch, 1, "rbInternalBrowser", tr("Launch Internet Links in Internal Browser"), m_grpUrlLaunch));
    layout->addWidget(m_grpUrlLaunch);

    auto *legacy = new QGroupBox(tr("Legacy Browser : "), page);
    m_chkAltIE = checkBox("chkAltIE", tr("Attempt to get URL from Following Browser:"), legacy);
    m_txtAltIE = textField("txtAltIE", legacy);
    enables(m_chkAltIE, {m_txtAltIE});
    auto *legacyColumn = new QVBoxLayout(legacy);
    legacyColumn->addWidget(m_chkAltIE);
    legacyColumn->addWidget(m_txtAltIE);
    legacyColumn->addWidget(new QLabel(tr("Enter the name as it appears in the title bar ..."), legacy));
    layout->addWidget(legacy);

    auto *mail = new QGroupBox(tr("Email Settings : "), page);
    m_txtEmail = textField("txtEmail", mail);
    m_txtSmtpServer = textField("txtSmtpServer", mail);
    m_txtSmtpUser = textField("txtSmtpUser", mail);
    m_txtSmtpPass = textField("txtSmtpPass", mail);
    m_txtSmtpPass->setEchoMode(QLineEdit::Password);
    auto *mailGrid = new QGridLayout(mail);
    mailGrid->addWidget(new QLabel(tr("Email Address : "), mail), 0, 0);
    mailGrid->addWidget(m_txtEmail, 0, 1);
    mailGrid->addWidget(new QLabel(tr("SMTP Server : "), mail), 1, 0);
    mailGrid->addWidget(m_txtSmtpServer, 1, 1);
    mailGrid->addWidget(new QLabel(tr("Username:"), mail), 2, 0);
    mailGrid->addWidget(m_txtSmtpUser, 2, 1);
    mailGrid->addWidget(new QLabel(tr("Password:"), mail), 3, 0);
    mailGrid->addWidget(m_txtSmtpPass, 3, 1);
    layout->addWidget(mail);

    auto *history = new QGroupBox(tr("History : "), page);
    auto *webHistory = new QPushButton(tr("Delete Web History"), history);
    webHistory->setObjectName(QStringLiteral("btnDeleteWebHistory"));
    auto *mailHistory = new QPushButton(tr("Delete Email History"), history);
    mailHistory->setObjectName(QStringLiteral("btnDeleteEmailHistory"));
    connect(webHistory, &QPushButton::clicked, this, [this] {
        guard(this, [this] {
            deleteHistoryFile("_history", tr("Web history deleted."));
            emit webHistoryDeleted();
        });
    });
    connect(mailHistory, &QPushButton::clicked, this,
            [this] { guard(this, [this] { deleteHistoryFile("_emails", tr("Email history deleted.")); }); });
    auto *historyRow = new QHBoxLayout(history);
    historyRow->addWidget(webHistory);
    historyRow->addWidget(mailHistory);
    layout->addWidget(history);

    // The bookmarking service's user name is kept, but the service is gone: its group stays hidden.
    auto *bookmarks = new QGroupBox(tr("Bookmarking : "), page);
    bookmarks->setObjectName(QStringLiteral("grpDelicious"));
    m_txtDelicious = textField("txtDelicious", bookmarks);
    (new QHBoxLayout(bookmarks))->addWidget(m_txtDelicious);
    bookmarks->hide();
    layout->addWidget(bookmarks);
    layout->addStretch(1);
    return page;
}

QWidget *TfrmSettings::buildAdvancedPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *limits = new QGroupBox(tr("Size Limits : "), page);
    m_chkIgnoreText = checkBox("chkIgnoreText", tr("Ignore text clips larger than :"), limits);
    m_txtTextSize = digitsField(QStringLiteral("txtTextSize"), limits);
    m_chkIgnoreImage = checkBox("chkIgnoreImage", tr("Ignore images larger than :"), limits);
    m_txtImageSize = digitsField(QStringLiteral("txtImageSize"), limits);
    enables(m_chkIgnoreText, {m_txtTextSize});
    enables(m_chkIgnoreImage, {m_txtImageSize});
    auto *limitGrid = new QGridLayout(limits);
    limitGrid->addWidget(m_chkIgnoreText, 0, 0);
    limitGrid->addWidget(m_txtTextSize, 0, 1);
    limitGrid->addWidget(new QLabel(tr("bytes"), limits), 0, 2);
    limitGrid->addWidget(m_chkIgnoreImage, 1, 0);
    limitGrid->addWidget(m_txtImageSize, 1, 1);
    limitGrid->addWidget(new QLabel(tr("bytes"), limits), 1, 2);
    layout->addWidget(limits);

    auto *purge = new QGroupBox(tr("Auto Purge : "), page);
    m_chkPurgeDefault = checkBox("chkPurgeDefault", tr("Delete clips in default category"), purge);
    m_txtPurgeDefault = digitsField(QStringLiteral("txtPurgeDefault"), purge);
    m_chkPurgeTrash = checkBox("chkPurgeTrash", tr("Delete clips from Trash folder"), purge);
    m_txtPurgeTrash = digitsField(QStringLiteral("txtPurgeTrash"), purge);
    enables(m_chkPurgeDefault, {m_txtPurgeDefault});
    enables(m_chkPurgeTrash, {m_txtPurgeTrash});
    auto *purgeGrid = new QGridLayout(purge);
    purgeGrid->addWidget(m_chkPurgeDefault, 0, 0, 1, 3);
    purgeGrid->addWidget(new QLabel(tr("which are older than : "), purge), 1, 0);
    purgeGrid->addWidget(m_txtPurgeDefault, 1, 1);
    purgeGrid->addWidget(new QLabel(tr("days"), purge), 1, 2);
    purgeGrid->addWidget(m_chkPurgeTrash, 2, 0, 1, 3);
    purgeGrid->addWidget(new QLabel(tr("which are older than : "), purge), 3, 0);
    purgeGrid->addWidget(m_txtPurgeTrash, 3, 1);
    purgeGrid->addWidget(new QLabel(tr("days"), purge), 3, 2);
    layout->addWidget(purge);

    auto *location = new QGroupBox(tr("Data Location : "), page);
    m_txtDataLocation = textField("txtDataLocation", location);
    m_txtDataLocation->setReadOnly(true);
    auto *browse = new QPushButton(tr("..."), location);
    browse->setObjectName(QStringLiteral("btnBrowseDataLocation"));
    connect(browse, &QPushButton::clicked, this, [this] { guard(this, [this] { browseDataFolder(); }); });
    auto *locationRow = new QHBoxLayout(location);
    locationRow->addWidget(m_txtDataLocation, 1);
    locationRow->addWidget(browse);
    layout->addWidget(location);

    auto *desktop = new QGroupBox(tr("Desktop : "), page);
    m_chkClipboardManager =
        checkBox("chkClipboardManager", tr("Keep the clipboard when the program that copied it ends"), desktop);
    m_chkCapturePrimary = checkBox("chkCapturePrimary", tr("Also capture the mouse selection"), desktop);
    m_txtTerminalClasses = new QPlainTextEdit(desktop);
    m_txtTerminalClasses->setObjectName(QStringLiteral("txtTerminalClasses"));
    m_txtTerminalClasses->setTabChangesFocus(true);
    m_txtTerminalClasses->setToolTip(tr("One window class a line; clips are pasted into these windows with "
                                        "Shift+Insert instead of Ctrl+V."));
    auto *desktopColumn = new QVBoxLayout(desktop);
    desktopColumn->addWidget(m_chkClipboardManager);
    desktopColumn->addWidget(m_chkCapturePrimary);
    desktopColumn->addWidget(new QLabel(tr("Terminals (paste with Shift+Insert), one window class a line:"), desktop));
    desktopColumn->addWidget(m_txtTerminalClasses);
    layout->addWidget(desktop, 1);
    return page;
}

void TfrmSettings::FormShow()
{
    for (const Binding &binding : m_bindings)
        binding.fill();
    m_txtSmtpPass->setText(m_settings.smtpPassword());
    m_txtSmtpPass->setModified(false);
    const auto fillPurge = [](QCheckBox *box, QLineEdit *days, const HeldPurgeRule &rule) {
        const bool on = rule.kind == QLatin1Char('D') || rule.kind == QLatin1Char('L');
        box->setChecked(on);
        days->setEnabled(on);
        days->setText(QString::number(rule.number));
    };
    fillPurge(m_chkPurgeDefault, m_txtPurgeDefault, m_defaultPurge);
    fillPurge(m_chkPurgeTrash, m_txtPurgeTrash, m_trashPurge);
    m_txtDataLocation->setText(m_store.dataDirectory());
    m_pages->setCurrentIndex(0);
    m_pages->setFocus();
}

void TfrmSettings::bindSettings()
{
    using namespace setting;
    Settings &s = m_settings;
    // In the order they are written; each setting the dialog shows is named here once.
    m_bindings = {
        textBinding(s, m_cboCommentFont, kCommentFont),
        textBinding(s, m_cboClipListFont, kClipListFont),
        textBinding(s, m_cboCatFont, kCatFont),
        textBinding(s, m_cboDefFont, kDefFont),
        numberBinding(s, m_txtCommentSize, kCommentSize),
        numberBinding(s, m_txtDefSize, kDefSize),
        numberBinding(s, m_txtClipListSize, kSizeClipListFont),
        numberBinding(s, m_txtCatSize, kSizeCatFont),
        textBinding(s, m_txtWavFile, kWavFile),
        numberBinding(s, m_txtNumClips, kNumClips),
        numberBinding(s, m_txtNumBaks, kNumBaks),
        {[this] { checkId(m_dblClick, m_settings.value(kDblClick) - 1); },
         [this] {
             // No choice checked keeps the stored one.
             const int id = m_dblClick->checkedId();
             m_settings.setValue(kDblClick, id >= 0 ? id + 1 : m_settings.value(kDblClick));
         }},
        textBinding(s, m_txtEmail, kEmail),
        textBinding(s, m_txtSmtpServer, kSmtpserver),
        textBinding(s, m_txtSmtpUser, kSmtpuser),
        textBinding(s, m_txtDelicious, kDelicious),
        checkBinding(s, m_chkLiveSpelling, kLivespelling),
        checkBinding(s, m_chkStartMin, kStartMin),
        checkBinding(s, m_chkWinStart, kWinStart),
        checkBinding(s, m_chkCloseButton, kCloseButton),
        checkBinding(s, m_chkPlayWav, kPlayWav, {m_txtWavFile, m_btnBrowseWav}),
        checkBinding(s, m_chkIgnoreText, kIgnoreText, {m_txtTextSize}),
        checkBinding(s, m_chkIgnoreImage, kIgnoreImage, {m_txtImageSize}),
        {[this] {
             // The picker's switch and key as they are stored now; Trash is listed only with the picker on.
             m_pastePickerWasOn = m_settings.value(kPastePicker);
             const QSignalBlocker blocker(m_chkPastePicker);
             m_chkPastePicker->setChecked(m_pastePickerWasOn);
             m_hkPastePicker->setEnabled(m_pastePickerWasOn);
             if (m_pastePickerWasOn)
                 m_hkPastePicker->setHotkeyText(m_settings.value(kPPickerHK));
             else
                 m_hkPastePicker->clear();
             m_chkShowTrash->setChecked(m_pastePickerWasOn && m_settings.value(kShowTrash));
         },
         [this] {
             m_settings.setValue(kPastePicker, m_chkPastePicker->isChecked());
             m_settings.setValue(kShowTrash, m_chkShowTrash->isChecked());
             m_settings.setValue(kPPickerHK, m_hkPastePicker->text());
         }},
        numberBinding(s, m_txtTextSize, kTextSize),
        numberBinding(s, m_txtImageSize, kImageSize),
        {[this] { m_chkEnableUrls->setChecked(!m_settings.value(kDisableURLs)); },
         [this] {
             m_settings.setValue(kDisableURLs, !m_chkEnableUrls->isChecked());
         }},
        checkBinding(s, m_chkBackup, kBackup),
        {[this] {
             // Without the built-in browser the choice is shown as stored but cannot be changed.
             checkId(m_urlLaunch, m_browserAvailable ? m_settings.urlLaunch() : m_settings.value(kURLLaunch));
             m_grpUrlLaunch->setEnabled(m_browserAvailable);
         },
         [this] {
             if (m_urlLaunch->checkedId() >= 0)
                 m_settings.setValue(kURLLaunch, m_urlLaunch->checkedId());
         }},
        {[this] {
             const quint32 bgr = m_settings.value(kURLColor);
             int colour = m_cboUrlColor->findData(bgr);
             if (colour < 0) {
                 m_cboUrlColor->addItem(swatch(bgr), tr("Custom"), bgr);
                 colour = m_cboUrlColor->count() - 1;
             }
             m_cboUrlColor->setCurrentIndex(colour);
         },
         [this] {
             m_settings.setValue(kURLColor, m_cboUrlColor->currentData().toUInt());
         }},
        checkBinding(s, m_chkAutoExpand, kAutoExpand),
        checkBinding(s, m_chkExpandOnStart, kExpandOnStart),
        {[this] {
             const QString browser = m_settings.value(kAltIE);
             m_txtAltIE->setText(browser);
             m_chkAltIE->setChecked(!browser.isEmpty());
             m_txtAltIE->setEnabled(!browser.isEmpty());
         },
         [this] {
             m_settings.setValue(kAltIE, m_chkAltIE->isChecked() ? m_txtAltIE->text() : QString());
         }},
        checkBinding(s, m_chkIgnoreHDrops, kIgnoreHDROPS),
        {[this] { checkId(m_imageScale, m_settings.value(kImageScale)); },
         [this] {
             if (m_imageScale->checkedId() >= 0)
                 m_settings.setValue(kImageScale, m_imageScale->checkedId());
         }},
        hotkeyBinding(s, m_chkPasteNext, m_hkPasteNext, kPasteNext, kPasteNextHK),
        hotkeyBinding(s, m_chkPastePrev, m_hkPastePrev, kPastePrev, kPastePrevHK),
        hotkeyBinding(s, m_chkOpenNB, m_hkOpenNB, kOpenNB, kOpenNBHK),
        {[this] { m_txtTerminalClasses->setPlainText(m_settings.value(kTerminalClasses).join(QLatin1Char('\n'))); },
         [this] {
             QStringList terminals;
             for (const QString &line : m_txtTerminalClasses->toPlainText().split(QLatin1Char('\n'))) {
                 if (!line.trimmed().isEmpty())
                     terminals.append(line.trimmed());
             }
             // The built-in list stays unstored until the user changes it, so that it can grow with new versions.
             if (terminals != m_settings.value(kTerminalClasses))
                 m_settings.setValue(kTerminalClasses, terminals);
         }},
        checkBinding(s, m_chkClipboardManager, kClipboardManager),
        checkBinding(s, m_chkCapturePrimary, kCapturePrimary),
        // Kept in the per-user settings file; a failing file is not reported, as before.
        checkBinding(s, m_chkSplash, kSplashScreen4),
    };
}

void TfrmSettings::pastePickerToggled(bool checked)
{
    m_hkPastePicker->setEnabled(checked);
    if (!checked)
        m_hkPastePicker->clear();
    else if (!m_pastePickerWasOn)
        m_hkPastePicker->setText(QStringLiteral("Ctrl+V"));
}

void TfrmSettings::browseWav()
{
    const QString file = m_chooseWav(this, m_txtWavFile->text());
    if (file.isEmpty())
        return;
    m_txtWavFile->setText(QDir::toNativeSeparators(file));
    m_playSound(file);
}

void TfrmSettings::browseDataFolder()
{
    const QString folder = m_chooseFolder(this, m_txtDataLocation->text());
    if (!folder.isEmpty())
        m_txtDataLocation->setText(withoutTrailingSeparator(folder));
}

void TfrmSettings::deleteHistoryFile(const char *fileName, const QString &done)
{
    const QString path = QDir(m_store.dataDirectory()).filePath(QLatin1String(fileName));
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        showError(this, tr("Cannot delete \"%1\".").arg(path));
        return;
    }
    MessageBoxes::current().information(this, programName(), done);
}

void TfrmSettings::refuse(QWidget *field, const QString &message)
{
    m_pages->setCurrentWidget(m_pages->widget(m_pages->count() - 1));
    field->setFocus();
    showError(this, message);
}

bool TfrmSettings::readPurgeField(QCheckBox *box, QLineEdit *days, HeldPurgeRule &rule)
{
    if (!box->isChecked()) {
        rule = {};
        return true;
    }
    bool ok = false;
    const qint64 number = days->text().toLongLong(&ok);
    if (!ok || number < 0) {
        refuse(days, tr("'%1' is not a valid number of days.").arg(days->text()));
        return false;
    }
    rule = {QLatin1Char('D'), number};
    return true;
}

bool TfrmSettings::btnOKClick()
{
    // Everything that can refuse is checked before anything is written, so a refusal leaves all as it was.
    HeldPurgeRule defaultPurge;
    HeldPurgeRule trashPurge;
    if (!readPurgeField(m_chkPurgeDefault, m_txtPurgeDefault, defaultPurge) ||
        !readPurgeField(m_chkPurgeTrash, m_txtPurgeTrash, trashPurge))
        return false;
    const QString folder = m_txtDataLocation->text();
    const bool relocate = folder != m_store.dataDirectory();
    if (relocate) {
        const QString problem = m_store.relocationProblem(folder);
        if (!problem.isEmpty()) {
            refuse(m_txtDataLocation, problem);
            return false;
        }
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    m_defaultPurge = defaultPurge;
    m_trashPurge = trashPurge;
    writeSettings();
    if (relocate) {
        const ClipStore::RelocateResult moved = m_store.RelocateStore(folder, &m_userSettings);
        if (moved.ok)
            emit dataDirectoryChanged(m_store.dataDirectory());
        else
            showError(this, moved.message);
    }
    accept();
    return true;
}

void TfrmSettings::writeSettings()
{
    QStringList warnings;
    {
        // The table's settings commit together.
        Transaction transaction = m_store.transaction();
        for (const Binding &binding : m_bindings)
            binding.write();
        transaction.commit();
    }

    const PlatformResult autostart = m_chkWinStart->isChecked() ? SetRunAtStartup(m_executable, m_autostartFolder)
                                                                : ClearRunAtStartup(m_autostartFolder);
    if (!autostart)
        warnings.append(tr("The program could not be set to start with the session: %1").arg(autostart.message()));
    // The password is only stored when it was edited: an unanswered keyring must not wipe it.
    if (m_txtSmtpPass->isModified()) {
        const PlatformResult password = m_settings.saveSmtpPassword(m_txtSmtpPass->text());
        if (!password)
            warnings.append(tr("The mail password could not be stored: %1").arg(password.message()));
    }
    if (!warnings.isEmpty())
        MessageBoxes::current().warning(this, programName(), warnings.join(QLatin1Char('\n')));
}

} // namespace nim
