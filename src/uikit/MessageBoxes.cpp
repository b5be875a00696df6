#include "uikit/MessageBoxes.h"

#include <QMessageBox>

namespace nim {

namespace {

class QtMessageBoxes final : public MessageBoxes
{
public:
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::warning(parent, title, text);
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::information(parent, title, text);
    }
    bool question(QWidget *parent, const QString &title, const QString &text, Sign sign, bool yesIsDefault) override
    {
        const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        const QMessageBox::StandardButton preset = yesIsDefault ? QMessageBox::Yes : QMessageBox::No;
        const QMessageBox::StandardButton answer = sign == Sign::Warning
                                                       ? QMessageBox::warning(parent, title, text, buttons, preset)
                                                       : QMessageBox::question(parent, title, text, buttons, preset);
        return answer == QMessageBox::Yes;
    }
};

MessageBoxes *g_installed = nullptr;

} // namespace

MessageBoxes &MessageBoxes::current()
{
    static QtMessageBoxes real;
    return g_installed ? *g_installed : real;
}

MessageBoxes *MessageBoxes::install(MessageBoxes *boxes)
{
    MessageBoxes *previous = g_installed;
    g_installed = boxes;
    return previous;
}

} // namespace nim
