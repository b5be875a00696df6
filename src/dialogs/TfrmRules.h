#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

namespace nim {

class ClipStore;
class TfrmNewRule;

/// "Rules / Filters": the capture rules in the order they are tried. Every change is stored at once.
class TfrmRules : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRules(ClipStore &store, QWidget *parent = nullptr);

    /// Runs the rule editor; true when it saved. exec() unless replaced (tests fill the fields instead).
    void setEditorRunner(std::function<bool(TfrmNewRule &)> runner) { m_runEditor = std::move(runner); }

signals:
    /// A rule editor created a category; the main tree adds the node.
    void categoryCreated(qint64 id, qint64 parentId, const QString &name);

private:
    void reload(const QString &select);
    void newRule();
    void editRule();
    void deleteRule();
    void move(int step);
    QStringList orderNames() const;
    void storeOrder();
    void updateButtons();
    bool runEditor(TfrmNewRule &editor);

    ClipStore &m_store;
    QListWidget *m_list = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    std::function<bool(TfrmNewRule &)> m_runEditor;
};

} // namespace nim
