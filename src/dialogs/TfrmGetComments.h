#pragma once

#include <QDialog>

#include <optional>

class QPlainTextEdit;

namespace nim {

/// Asks for comments on a clip that a rule flagged.
class TfrmGetComments : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmGetComments(QWidget *parent = nullptr);

    QString comments() const;

    /// Shows the dialog above all other windows, centred on the screen; the comments when closed with OK.
    static std::optional<QString> ask();

private:
    QPlainTextEdit *m_memo = nullptr;
};

} // namespace nim
