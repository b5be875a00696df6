#include "dialogs/TfrmGetComments.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace nim {

TfrmGetComments::TfrmGetComments(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGetComments"));
    setWindowTitle(tr("Nimbrelle Comments"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("This clip matches a rule with an action to prompt for comments"), this));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memComments"));
    layout->addWidget(m_memo);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(420, 260);
}

QString TfrmGetComments::comments() const
{
    return m_memo->toPlainText();
}

std::optional<QString> TfrmGetComments::ask()
{
    TfrmGetComments dialog;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    dialog.m_memo->clear();
    dialog.m_memo->setFocus();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.comments();
}

} // namespace nim
