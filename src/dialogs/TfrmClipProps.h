#pragma once

#include "store/Clip.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nim {

class ClipStore;

/// "Properties" of one clip: its name, source window, address and comments, and a hotkey with what the
/// hotkey does. Save refuses a hotkey that another clip has, or that cannot be registered; the dialog then
/// stays open and nothing is stored.
class TfrmClipProps : public QDialog
{
    Q_OBJECT

public:
    /// Why a hotkey text cannot serve as the hotkey of a clip (empty when it can): another hotkey of the
    /// program or another program holds its keys.
    using HotkeyCheck = std::function<QString(qint64 clipId, const QString &hotkeyChars)>;

    /// Reads the clip's row; for an id without a row the fields stay empty.
    TfrmClipProps(ClipStore &store, qint64 clipId, QWidget *parent = nullptr);

    void setHotkeyCheck(HotkeyCheck check) { m_hotkeyCheck = std::move(check); }
    /// True once Save has stored the clip.
    bool saved() const { return m_saved; }
    /// The type picture shown: 0 bitmap, 1 text, 2 text with an address, 3 file list, 4 metafile.
    int typeImage() const { return m_typeImage; }

    /// Save: checks the hotkey, stores the row and closes; a refusal leaves the dialog open.
    void btnOKClick();

private:
    void buildDetails(QWidget *page);
    void load();
    void chkHotKeyClick(bool checked);
    void cboSysKeysChange(int index);
    /// The hotkey text and action the controls describe; nothing (after telling the user) when they
    /// describe no hotkey that can be had.
    bool hotkeyFromControls(QString &hotkeyChars, HotkeyAction &action);
    bool keyboardEventsOffered() const;

    ClipStore &m_store;
    Clip m_clip;
    bool m_found = false;
    bool m_saved = false;
    int m_typeImage = 1;
    HotkeyCheck m_hotkeyCheck;

    QTabWidget *m_tc = nullptr;
    QLabel *m_imgtyp = nullptr;
    QLabel *m_lblType = nullptr;
    QLabel *m_lblSize = nullptr;
    QLabel *m_lblDate = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtWindow = nullptr;
    QLineEdit *m_txtURL = nullptr;
    QCheckBox *m_chkHotKey = nullptr;
    QComboBox *m_cboSysKeys = nullptr;
    QComboBox *m_cboHotKey = nullptr;
    QCheckBox *m_chkPaste = nullptr;
    QCheckBox *m_chkSendkeys = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_btnOK = nullptr;
};

} // namespace nim
