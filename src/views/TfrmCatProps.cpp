#include "views/TfrmCatProps.h"
#include "store/Maintenance.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace nim {

namespace {

QLineEdit *numberField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Digits only, typed or pasted; editing keys still work.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->setMaximumWidth(60);
    field->setEnabled(false);
    return field;
}

} // namespace

TfrmCatProps::TfrmCatProps(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCatProps"));
    setWindowTitle(tr("Category Properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *group = new QGroupBox(tr("Purge Rules : "), this);
    m_chkNever = new QCheckBox(tr("Never purge."), group);
    m_chkNever->setObjectName(QStringLiteral("chkNever"));
    m_chkDays = new QCheckBox(tr("Delete items older than"), group);
    m_chkDays->setObjectName(QStringLiteral("chkDays"));
    m_chkLatest = new QCheckBox(tr("Keep the latest "), group);
    m_chkLatest->setObjectName(QStringLiteral("chkLatest"));
    m_txtDays = numberField("txtDays", group);
    m_txtLatest = numberField("txtLatest", group);

    auto *grid = new QGridLayout(group);
    grid->addWidget(m_chkNever, 0, 0, 1, 3);
    grid->addWidget(m_chkDays, 1, 0);
    grid->addWidget(m_txtDays, 1, 1);
    grid->addWidget(new QLabel(tr("days."), group), 1, 2);
    grid->addWidget(m_chkLatest, 2, 0);
    grid->addWidget(m_txtLatest, 2, 1);
    grid->addWidget(new QLabel(tr("clips."), group), 2, 2);
    grid->setColumnStretch(2, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    resize(282, 166);

    connect(m_chkNever, &QCheckBox::toggled, this, &TfrmCatProps::neverToggled);
    connect(m_chkDays, &QCheckBox::toggled, this, &TfrmCatProps::daysToggled);
    connect(m_chkLatest, &QCheckBox::toggled, this, &TfrmCatProps::latestToggled);
}

void TfrmCatProps::neverToggled(bool checked)
{
    if (!checked)
        return;
    m_chkDays->setChecked(false);
    m_chkLatest->setChecked(false);
    for (QLineEdit *field : {m_txtDays, m_txtLatest}) {
        field->setEnabled(false);
        field->clear();
    }
}

void TfrmCatProps::daysToggled(bool checked)
{
    if (!checked)
        return;
    m_chkNever->setChecked(false);
    m_chkLatest->setChecked(false);
    m_txtDays->setEnabled(true);
    m_txtDays->setText(QStringLiteral("30"));
    m_txtLatest->setEnabled(false);
    m_txtLatest->clear();
}

void TfrmCatProps::latestToggled(bool checked)
{
    if (!checked)
        return;
    m_chkNever->setChecked(false);
    m_chkDays->setChecked(false);
    m_txtLatest->setEnabled(true);
    m_txtLatest->setText(QStringLiteral("100"));
    m_txtDays->setEnabled(false);
    m_txtDays->clear();
}

void TfrmCatProps::setPurgeOptions(const QString &purgeOpts)
{
    const QChar kind = purgeOpts.isEmpty() ? QChar() : purgeOpts.at(0);
    const PurgeRule rule = PurgeRule::parse(purgeOpts);
    if (kind == QLatin1Char('D')) {
        m_chkDays->setChecked(true);
        if (rule.kind == PurgeRule::Kind::Days)
            m_txtDays->setText(QString::number(rule.number));
    } else if (kind == QLatin1Char('L')) {
        m_chkLatest->setChecked(true);
        if (rule.kind == PurgeRule::Kind::Latest)
            m_txtLatest->setText(QString::number(rule.number));
    } else if (kind == QLatin1Char('N')) {
        m_chkNever->setChecked(true);
    }
}

QString TfrmCatProps::purgeOptions() const
{
    if (m_chkDays->isChecked())
        return FormatPurgeOptions(QLatin1Char('D'), m_txtDays->text());
    if (m_chkLatest->isChecked())
        return FormatPurgeOptions(QLatin1Char('L'), m_txtLatest->text());
    return FormatPurgeOptions(QLatin1Char('N'), QString());
}

} // namespace nim
