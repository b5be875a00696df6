#include "tools/TextProgress.h"

#include <QProgressDialog>

namespace nim {

TextProgress::TextProgress(QWidget *parent, const QString &label, qsizetype textSize, int steps)
{
    if (textSize < kBigText)
        return;
    m_dialog = std::make_unique<QProgressDialog>(label, QString(), 0, steps, parent);
    m_dialog->setObjectName(QStringLiteral("TextProgress"));
    m_dialog->setCancelButton(nullptr);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    m_dialog->show();
    m_dialog->repaint();
}

TextProgress::~TextProgress() = default;

void TextProgress::setDone(int done)
{
    // Only the progress window is painted: handling other events now would let the main window lay out
    // the text (or let the user change it) in the middle of the work.
    if (m_dialog) {
        m_dialog->setValue(done);
        m_dialog->repaint();
    }
}

} // namespace nim
