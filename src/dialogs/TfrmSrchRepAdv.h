#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace nim {

/// One search pattern and the template that replaces its matches.
using ReplacementPair = QPair<QString, QString>;

/// "Advanced String Replacement": the list of search and replacement pairs of a rule.
class TfrmSrchRepAdv : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSrchRepAdv(const QList<ReplacementPair> &pairs, QWidget *parent = nullptr);

    /// The pairs in list order.
    QList<ReplacementPair> pairs() const;

private:
    void addPair();
    void editPair();
    void deletePair();
    void selectionChanged();
    /// The pair in the two fields, or an explanation why it cannot go into the list.
    bool fieldsValid();
    void updateButtons();

    QLineEdit *m_search = nullptr;
    QLineEdit *m_replace = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_edit = nullptr;
};

/// Why a search or replacement pair cannot be stored; empty when it can.
QString replacementPairProblem(const QString &search, const QString &replacement);

} // namespace nim
