#pragma once

#include "mail/ClipMail.h"
#include "mail/SmtpSender.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace nim {

class AddressHistory;

/// What the send dialog needs of the program.
struct MailSetup
{
    QString ownAddress;                         ///< the setting `email`: sender and reply address
    QString server;                             ///< the setting `smtpserver`: "host" or "host:port"
    QString user;                               ///< the setting `smtpuser`; empty: no authentication
    std::function<QString()> password;          ///< the mail password, asked for only when a send logs in
    QString dataDirectory;                      ///< where the address history and the attachment file live
    std::function<ClipAttachment()> attachment; ///< writes the attachment file afresh for each send
};

/// "Send Clip to Email Recipient": sends the clip as an attachment to the address typed or picked, remembers
/// new addresses, and shows the send's progress and outcome. It stays open for further sends.
class TfrmSMTP : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSMTP(MailSetup setup, QWidget *parent = nullptr);
    ~TfrmSMTP() override;

    /// The "Send" button: checks the addresses, remembers a new one, composes the message and starts sending.
    void btnSendClick();
    /// True while a send runs.
    bool sending() const;
    /// How sends connect: trusted certificates and time limits (tests use their own certificate).
    void setSmtpOptions(const SmtpOptions &options) { m_options = options; }
    /// The text of the status bar.
    QString statusText() const;
    /// "Cancel", Esc and the close box: ends a send under way and closes.
    void reject() override;

signals:
    /// A send ended, well or not.
    void sendFinished(bool ok);

private:
    void loadAddresses();
    void showStatus(const QString &text);
    void sendEnded(const SmtpOutcome &outcome);

    MailSetup m_setup;
    SmtpOptions m_options;
    std::unique_ptr<AddressHistory> m_history;
    std::unique_ptr<SmtpSender> m_sender;
    QComboBox *m_cboEmail = nullptr;
    QPushButton *m_btnSend = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QProgressBar *m_pb = nullptr;
};

/// Send Clip by Email: without the own address or the server an information box points to the settings;
/// otherwise the send dialog is shown modally over `mainWindow`.
void sendClipByEmail(QWidget &mainWindow, const MailSetup &setup);

/// What shows the send dialog for sendClipByEmail: exec() unless a test puts its own in place (an empty
/// function: exec() again). Returns the one installed before.
std::function<void(TfrmSMTP &)> installSendDialogRunner(std::function<void(TfrmSMTP &)> runner);

} // namespace nim
