#include "tools/TextProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace nim {

TextProgress::TextProgress(QWidget *parent, const QString &label, qsizetype textSize, int steps)
{
    if (textSize < kBigText)
        return;
    m_dialog = std::make_unique<QProgressDialog>(label, QString(), 0, steps, parent);
    m_dialog->setObjectName(QStringLiteral("TextProgress"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    m_dialog->show();
    QCoreApplication::processEvents();
}

TextProgress::~TextProgress() = default;

void TextProgress::setDone(int done)
{
    if (m_dialog)
        m_dialog->setValue(done);
}

} // namespace nim
