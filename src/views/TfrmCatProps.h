#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace nim {

/// "Category Properties": the purge rule of one category. Three check boxes act as one choice (all three
/// may end unchecked, which means never); the two number fields take digits only.
class TfrmCatProps : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCatProps(QWidget *parent = nullptr);

    /// Shows a stored PurgeOpts text: "D" or "L" with its number, "N" as never; anything else checks nothing.
    void setPurgeOptions(const QString &purgeOpts);
    /// The PurgeOpts text of the current choice: "N00000" unless the days or the latest box is checked.
    QString purgeOptions() const;

    QCheckBox *neverBox() const { return m_chkNever; }
    QCheckBox *daysBox() const { return m_chkDays; }
    QCheckBox *latestBox() const { return m_chkLatest; }
    QLineEdit *daysField() const { return m_txtDays; }
    QLineEdit *latestField() const { return m_txtLatest; }

private:
    void neverToggled(bool checked);
    void daysToggled(bool checked);
    void latestToggled(bool checked);

    QCheckBox *m_chkNever = nullptr;
    QCheckBox *m_chkDays = nullptr;
    QCheckBox *m_chkLatest = nullptr;
    QLineEdit *m_txtDays = nullptr;
    QLineEdit *m_txtLatest = nullptr;
};

} // namespace nim
