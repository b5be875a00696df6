#include "dialogs/TfrmClipProps.h"

#include "Version.h"
#include "recall/HotkeyText.h"
#include "store/ClipStore.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nim {

namespace {

constexpr int kTypeImageSize = 57;
// The modifier list starts with the six modifier codes; the function keys follow.
constexpr int kModifierItems = 6;

/// The picture for type image `index`: the desktop's icon, or one of the style's own without a theme.
QIcon typeIcon(const QStyle *style, int index)
{
    struct Choice
    {
        const char *theme;
        QStyle::StandardPixmap fallback;
    };
    static const Choice kChoices[] = {
        {"image-x-generic", QStyle::SP_FileIcon}, {"text-x-generic", QStyle::SP_FileIcon},
        {"text-html", QStyle::SP_DriveNetIcon},   {"folder", QStyle::SP_DirIcon},
        {"image-x-generic", QStyle::SP_FileIcon},
    };
    const Choice &choice = kChoices[index];
    return QIcon::fromTheme(QLatin1String(choice.theme), style->standardIcon(choice.fallback));
}

} // namespace

TfrmClipProps::TfrmClipProps(ClipStore &store, qint64 clipId, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(store)
{
    m_clip.id = clipId;
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(tr("Properties"));
    resize(357, 383);

    m_tc = new QTabWidget(this);
    m_tc->setObjectName(QStringLiteral("tc"));
    auto *details = new QWidget(m_tc);
    buildDetails(details);
    m_tc->addTab(details, tr("Details"));
    m_memo = new QPlainTextEdit(m_tc);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tc->addTab(m_memo, tr("Comments"));

    m_btnOK = new QPushButton(tr("Save"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmClipProps::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tc, 1);
    layout->addLayout(buttons);

    // Ctrl+Tab switches between the two tabs wherever the focus is, the comments field included.
    auto *switchTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    switchTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(switchTab, &QShortcut::activated, this, [this] { m_tc->setCurrentIndex(1 - m_tc->currentIndex()); });

    guard(parent, [this] { load(); });
    m_tc->setFocus();
}

void TfrmClipProps::buildDetails(QWidget *page)
{
    m_imgtyp = new QLabel(page);
    m_imgtyp->setObjectName(QStringLiteral("imgtyp"));
    m_imgtyp->setFixedSize(kTypeImageSize, kTypeImageSize);
    m_imgtyp->setAlignment(Qt::AlignCenter);
    m_lblType = new QLabel(page);
    m_lblType->setObjectName(QStringLiteral("lblType"));
    m_lblSize = new QLabel(page);
    m_lblSize->setObjectName(QStringLiteral("lblSize"));
    m_lblDate = new QLabel(page);
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    auto *facts = new QVBoxLayout;
    facts->addWidget(m_lblType);
    facts->addWidget(m_lblSize);
    facts->addWidget(m_lblDate);
    auto *top = new QHBoxLayout;
    top->addWidget(m_imgtyp);
    top->addLayout(facts, 1);

    m_txtName = new QLineEdit(page);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtWindow = new QLineEdit(page);
    m_txtWindow->setObjectName(QStringLiteral("txtWindow"));
    m_txtURL = new QLineEdit(page);
    m_txtURL->setObjectName(QStringLiteral("txtURL"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("Name :"), m_txtName);
    fields->addRow(tr("Window :"), m_txtWindow);
    fields->addRow(tr("URL :"), m_txtURL);

    auto *grpHot = new QGroupBox(tr("Hot Key : "), page);
    grpHot->setObjectName(QStringLiteral("grpHot"));
    m_chkHotKey = new QCheckBox(tr("Assign this Hot Key :"), grpHot);
    m_chkHotKey->setObjectName(QStringLiteral("chkHotKey"));
    m_cboSysKeys = new QComboBox(grpHot);
    m_cboSysKeys->setObjectName(QStringLiteral("cboSysKeys"));
    m_cboSysKeys->addItems(clipHotkeyModifierItems());
    auto *separator = new QLabel(QStringLiteral("-"), grpHot);
    separator->setObjectName(QStringLiteral("lblHotKeySep"));
    m_cboHotKey = new QComboBox(grpHot);
    m_cboHotKey->setObjectName(QStringLiteral("cboHotKey"));
    m_cboHotKey->addItems(clipHotkeyKeyItems());
    m_chkPaste = new QCheckBox(tr("Paste straight into active application."), grpHot);
    m_chkPaste->setObjectName(QStringLiteral("chkPaste"));
    m_chkSendkeys = new QCheckBox(tr("Send text into active application using keyboard events."), grpHot);
    m_chkSendkeys->setObjectName(QStringLiteral("chkSendkeys"));
    auto *combination = new QHBoxLayout;
    combination->addWidget(m_chkHotKey);
    combination->addWidget(m_cboSysKeys);
    combination->addWidget(separator);
    combination->addWidget(m_cboHotKey);
    combination->addStretch(1);
    auto *hotLayout = new QVBoxLayout(grpHot);
    hotLayout->addLayout(combination);
    hotLayout->addWidget(m_chkPaste);
    hotLayout->addWidget(m_chkSendkeys);

    connect(m_chkHotKey, &QCheckBox::clicked, this, &TfrmClipProps::chkHotKeyClick);
    connect(m_cboSysKeys, &QComboBox::currentIndexChanged, this, &TfrmClipProps::cboSysKeysChange);
    // The two actions exclude each other.
    connect(m_chkPaste, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_chkSendkeys->setChecked(false);
    });
    connect(m_chkSendkeys, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_chkPaste->setChecked(false);
    });

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addWidget(grpHot);
    layout->addStretch(1);
}

void TfrmClipProps::load()
{
    m_tc->setCurrentIndex(0);
    chkHotKeyClick(false);
    const std::optional<Clip> clip = m_store.clips().clip(m_clip.id);
    if (!clip)
        return;
    m_found = true;
    m_clip = *clip;
    m_txtName->setText(clip->name.trimmed());
    m_txtWindow->setText(clip->window.trimmed());
    m_txtURL->setText(clip->url.trimmed());
    m_lblDate->setText(clip->date.trimmed());
    const std::optional<ClipKind> kind = clip->kind();
    m_lblType->setText(kind == ClipKind::DropFiles ? tr("Type : Drop File (Converts to Text if edited)")
                                                   : tr("Type : ") + clip->type.trimmed());
    m_lblSize->setText(tr("Size : %1 (bytes)").arg(clip->size));
    if (kind == ClipKind::Bitmap)
        m_typeImage = 0;
    else if (kind == ClipKind::DropFiles)
        m_typeImage = 3;
    else if (kind == ClipKind::Metafile)
        m_typeImage = 4;
    else
        m_typeImage = clip->url.trimmed().isEmpty() ? 1 : 2;
    m_imgtyp->setPixmap(typeIcon(style(), m_typeImage).pixmap(32, 32));
    m_memo->setPlainText(clip->notes);

    // A stored text that is no hotkey shows as none, as the clip list shows it.
    const std::optional<std::pair<int, int>> items = clipHotkeyItems(clip->hotkeyChars);
    if (!items)
        return;
    m_chkHotKey->setChecked(true);
    chkHotKeyClick(true);
    m_cboSysKeys->setCurrentIndex(items->first);
    m_cboHotKey->setCurrentIndex(items->second);
    // A clip that has a hotkey keeps both actions on offer, whatever its type.
    m_chkPaste->setEnabled(true);
    m_chkSendkeys->setEnabled(true);
    m_chkPaste->setChecked(clip->hotkeyAction == HotkeyAction::Paste);
    m_chkSendkeys->setChecked(clip->hotkeyAction == HotkeyAction::SendKeys);
}

bool TfrmClipProps::keyboardEventsOffered() const
{
    const std::optional<ClipKind> kind = m_clip.kind();
    return kind == ClipKind::Text || kind == ClipKind::Rtf;
}

void TfrmClipProps::chkHotKeyClick(bool checked)
{
    m_cboSysKeys->setEnabled(checked);
    m_cboHotKey->setEnabled(checked);
    if (checked) {
        m_cboSysKeys->setCurrentIndex(0);
        m_cboHotKey->setCurrentIndex(0);
        m_chkPaste->setEnabled(true);
        m_chkSendkeys->setEnabled(keyboardEventsOffered());
        return;
    }
    m_cboSysKeys->setCurrentIndex(-1);
    m_cboHotKey->setCurrentIndex(-1);
    for (QCheckBox *box : {m_chkPaste, m_chkSendkeys}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void TfrmClipProps::cboSysKeysChange(int index)
{
    const bool functionKey = index >= kModifierItems;
    if (functionKey)
        m_cboHotKey->setCurrentIndex(-1);
    m_cboHotKey->setEnabled(m_chkHotKey->isChecked() && index >= 0 && !functionKey);
}

bool TfrmClipProps::hotkeyFromControls(QString &hotkeyChars, HotkeyAction &action)
{
    hotkeyChars.clear();
    action = HotkeyAction::CopyOnly;
    if (!m_chkHotKey->isChecked())
        return true;
    const QString title = QString::fromLatin1(kProgramName);
    hotkeyChars = clipHotkeyChars(m_cboSysKeys->currentIndex(), m_cboHotKey->currentIndex());
    if (hotkeyChars.isEmpty()) {
        MessageBoxes::current().information(this, title, tr("Please choose the key of the HotKey."));
        m_cboHotKey->setFocus();
        return false;
    }
    const qint64 holder = m_store.clips().clipIdWithHotkey(hotkeyChars);
    if (holder != 0 && holder != m_clip.id) {
        MessageBoxes::current().information(this, title,
                                            tr("The HotKey you have chosen is already in use, Please re-select."));
        return false;
    }
    if (m_hotkeyCheck) {
        const QString problem = m_hotkeyCheck(m_clip.id, hotkeyChars);
        if (!problem.isEmpty()) {
            MessageBoxes::current().information(this, title, problem + QLatin1Char('\n') + tr("Please re-select."));
            return false;
        }
    }
    if (m_chkSendkeys->isChecked())
        action = HotkeyAction::SendKeys;
    else if (m_chkPaste->isChecked())
        action = HotkeyAction::Paste;
    return true;
}

void TfrmClipProps::btnOKClick()
{
    guard(this, [this] {
        Clip clip = m_clip;
        // Stored as typed; the list and this dialog show them trimmed.
        clip.name = m_txtName->text();
        clip.window = m_txtWindow->text();
        clip.url = m_txtURL->text();
        clip.notes = m_memo->toPlainText();
        if (!hotkeyFromControls(clip.hotkeyChars, clip.hotkeyAction))
            return;
        if (m_found)
            m_store.clips().updateClipProperties(clip);
        m_saved = m_found;
        accept();
    });
}

} // namespace nim
