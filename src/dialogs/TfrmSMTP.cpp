#include "dialogs/TfrmSMTP.h"
#include "Version.h"
#include "mail/AddressHistory.h"
#include "mail/MailAddress.h"
#include "mail/MimeMessage.h"
#include "uikit/DialogPlacement.h"
#include "uikit/MessageBoxes.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace nim {

namespace {

std::function<void(TfrmSMTP &)> &sendDialogRunner()
{
    static std::function<void(TfrmSMTP &)> runner;
    return runner;
}

} // namespace

TfrmSMTP::TfrmSMTP(MailSetup setup, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_setup(std::move(setup))
    , m_history(std::make_unique<AddressHistory>(m_setup.dataDirectory))
    , m_sender(std::make_unique<SmtpSender>())
{
    setObjectName(QStringLiteral("frmSMTP"));
    setWindowTitle(tr("Send Clip to Email Recipient"));

    auto *label = new QLabel(tr("Send to this email address :"), this);
    m_cboEmail = new QComboBox(this);
    m_cboEmail->setObjectName(QStringLiteral("cboEmail"));
    m_cboEmail->setEditable(true);
    m_cboEmail->setInsertPolicy(QComboBox::NoInsert);
    m_cboEmail->setMaxVisibleItems(8);
    label->setBuddy(m_cboEmail);

    m_btnSend = new QPushButton(tr("Send"), this);
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnSend->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_pb = new QProgressBar(this);
    m_pb->setObjectName(QStringLiteral("pb"));
    m_pb->setTextVisible(false);
    m_pb->setMaximumWidth(90);
    m_pb->setValue(0);
    m_statusBar->addPermanentWidget(m_pb);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnSend);
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(label);
    layout->addWidget(m_cboEmail);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);
    resize(284, 108);

    connect(m_btnSend, &QPushButton::clicked, this, &TfrmSMTP::btnSendClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfrmSMTP::reject);
    connect(m_sender.get(), &SmtpSender::statusChanged, this, &TfrmSMTP::showStatus);
    connect(m_sender.get(), &SmtpSender::progressed, this,
            [this](qint64 sent) { m_pb->setValue(int(std::min<qint64>(sent, m_pb->maximum()))); });
    connect(m_sender.get(), &SmtpSender::finished, this, &TfrmSMTP::sendEnded);

    loadAddresses();
    m_cboEmail->setCurrentText(QString());
    m_btnSend->setEnabled(true);
    m_btnCancel->setEnabled(true);
    m_statusBar->clearMessage();
    m_btnSend->setFocus();
}

TfrmSMTP::~TfrmSMTP() = default;

bool TfrmSMTP::sending() const
{
    return m_sender->busy();
}

QString TfrmSMTP::statusText() const
{
    return m_statusBar->currentMessage();
}

void TfrmSMTP::loadAddresses()
{
    const QString typed = m_cboEmail->currentText();
    m_cboEmail->clear();
    m_cboEmail->addItems(m_history->addresses());
    m_cboEmail->setCurrentText(typed);
}

void TfrmSMTP::showStatus(const QString &text)
{
    m_statusBar->showMessage(text);
}

void TfrmSMTP::btnSendClick()
{
    if (m_sender->busy())
        return;
    m_pb->setValue(0);
    const QString field = m_cboEmail->currentText();
    // Only plain addresses go into headers and SMTP commands: a line break or an angle bracket in a field
    // could otherwise add recipients or headers of its own.
    const std::optional<QStringList> recipients = parseRecipients(field);
    if (!recipients) {
        showStatus(tr("Type plain addresses such as name@example.com, separated by commas."));
        return;
    }
    if (!isPlainAddress(m_setup.ownAddress)) {
        showStatus(tr("Your own email address in Options is not a plain address such as name@example.com."));
        return;
    }
    const std::optional<SmtpEndpoint> endpoint = parseSmtpServer(m_setup.server);
    if (!endpoint) {
        showStatus(tr("The SMTP server in Options must be a host name, optionally followed by :port."));
        return;
    }

    if (m_history->remember(field.trimmed()))
        loadAddresses();

    const ClipAttachment file = m_setup.attachment ? m_setup.attachment() : ClipAttachment{};
    if (!file.error.isEmpty()) {
        showStatus(file.error);
        return;
    }
    const MailMessage message = clipMessage(m_setup.ownAddress, *recipients, file.attachment);
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);

    SmtpJob job;
    job.endpoint = *endpoint;
    job.user = m_setup.user;
    if (!job.user.isEmpty() && m_setup.password)
        job.password = m_setup.password();
    job.from = m_setup.ownAddress;
    job.to = *recipients;
    job.message = composeMessage(message, QDateTime::currentDateTime(), token);
    job.options = m_options;
    m_pb->setMaximum(int(std::min<qsizetype>(job.message.size(), std::numeric_limits<int>::max())));
    m_btnSend->setEnabled(false);
    m_sender->send(std::move(job));
}

void TfrmSMTP::sendEnded(const SmtpOutcome &outcome)
{
    m_btnSend->setEnabled(true);
    if (outcome.ok) {
        m_pb->setValue(m_pb->maximum());
        showStatus(tr("All Done!"));
    } else {
        QString text = tr("Unable to Connect");
        if (!outcome.reason.isEmpty())
            text += QStringLiteral(": ") + outcome.reason;
        if (!outcome.serverReply.isEmpty())
            text += QStringLiteral(" (") + outcome.serverReply + u')';
        showStatus(text);
        m_statusBar->setToolTip(text);
    }
    emit sendFinished(outcome.ok);
}

void TfrmSMTP::reject()
{
    // Closing ends a send under way; the sender waits for it when the dialog is destroyed.
    m_sender->cancel();
    QDialog::reject();
}

void sendClipByEmail(QWidget &mainWindow, const MailSetup &setup)
{
    if (setup.ownAddress.isEmpty() || setup.server.isEmpty()) {
        MessageBoxes::current().information(
            &mainWindow, QString::fromLatin1(kProgramName),
            TfrmSMTP::tr("You need to set your email address and SMTP server in Settings ") + u'\n' +
                TfrmSMTP::tr("before you can send email.  Select Tools/Options and then Internet."));
        return;
    }
    TfrmSMTP dialog(setup, &mainWindow);
    centerOver(dialog, mainWindow);
    if (sendDialogRunner())
        sendDialogRunner()(dialog);
    else
        dialog.exec();
}

std::function<void(TfrmSMTP &)> installSendDialogRunner(std::function<void(TfrmSMTP &)> runner)
{
    return std::exchange(sendDialogRunner(), std::move(runner));
}

} // namespace nim
