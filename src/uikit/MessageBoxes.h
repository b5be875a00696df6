#pragma once

#include <QString>

class QWidget;

namespace nim {

/// Every message box the program shows goes through here, so that tests can answer them without a modal
/// loop. The real boxes are QMessageBox's; a test installs its own for as long as it runs.
class MessageBoxes
{
public:
    /// The sign a Yes/No question shows.
    enum class Sign
    {
        Question,
        Warning
    };

    virtual ~MessageBoxes() = default;

    /// Shows an error and waits until it is closed.
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    /// Shows a warning and waits until it is closed.
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    /// Shows a notice and waits until it is closed.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    /// Asks a Yes/No question; true for Yes. Enter answers `yesIsDefault`.
    virtual bool question(QWidget *parent, const QString &title, const QString &text, Sign sign = Sign::Question,
                          bool yesIsDefault = false) = 0;

    /// The boxes in use: the installed ones, otherwise the real ones.
    static MessageBoxes &current();
    /// Puts `boxes` in place of the real ones (nullptr: the real ones again); returns what was installed
    /// before. The caller keeps ownership.
    static MessageBoxes *install(MessageBoxes *boxes);
};

} // namespace nim
