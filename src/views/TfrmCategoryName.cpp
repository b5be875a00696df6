#include "views/TfrmCategoryName.h"
#include "uikit/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nim {

TfrmCategoryName::TfrmCategoryName(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCategoryName"));
    setWindowTitle(tr("Category Edit"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *label = new QLabel(tr("Category Name:"), this);
    m_txtCategoryName = new QLineEdit(this);
    m_txtCategoryName->setObjectName(QStringLiteral("txtCategoryName"));
    label->setBuddy(m_txtCategoryName);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TfrmCategoryName::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_txtCategoryName);
    layout->addWidget(buttons);
    setMinimumWidth(300);
    m_txtCategoryName->setFocus();
}

void TfrmCategoryName::setName(const QString &name)
{
    m_txtCategoryName->setText(name);
    m_txtCategoryName->selectAll();
}

QString TfrmCategoryName::name() const
{
    return m_txtCategoryName->text().trimmed();
}

void TfrmCategoryName::okClicked()
{
    const QString text = name();
    if (text.size() > kMaxNameLength) {
        MessageBoxes::current().critical(this, tr("Category Edit"),
                                         tr("Category name cannot be longer than 38 characters."));
        m_txtCategoryName->setFocus();
        return;
    }
    m_result = text;
    accept();
}

} // namespace nim
