#pragma once

#include <QDialog>

class QLineEdit;

namespace nim {

/// "Category Edit": asks for the name of a new or renamed category. Names longer than 38 characters are
/// refused with a message and the dialog stays open.
class TfrmCategoryName : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 38;

    explicit TfrmCategoryName(QWidget *parent = nullptr);

    /// Puts `name` in the name field.
    void setName(const QString &name);
    /// The text of the name field without surrounding blanks.
    QString name() const;
    /// The name the dialog was closed with through OK; empty after Cancel or any other way of closing.
    QString CategoryNameResult() const { return m_result; }
    /// The OK button: accepts a name of at most 38 characters, otherwise shows the message.
    void okClicked();

private:
    QLineEdit *m_txtCategoryName = nullptr;
    QString m_result;
};

} // namespace nim
