#pragma once

#include "store/Clip.h"

#include <QDialog>
#include <QList>

#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace nim {

class ClipStore;

/// The search dialog: a text, what to compare it with (Text, Name, Window, URL, Comments) and where to look
/// (the current category or all of them). Find Now shows the matches in the clip list and closes the dialog,
/// or says that nothing matched and stays open.
class TfrmFind : public QDialog
{
    Q_OBJECT

public:
    /// What the dialog asks of the main window.
    struct Hooks
    {
        std::function<qint64()> currentCategory;             ///< the category a "Current Category" search uses
        std::function<void(const QString &text)> statusText; ///< the status bar's progress panel
        std::function<void(const QList<Clip> &clips, const QString &status)> showResults; ///< into the list
        std::function<void()> showComments;                                               ///< the viewer's Comments tab
        std::function<void(const QString &message)> message;                              ///< an information box
        std::function<void(const QString &message)> showError;                            ///< an error box
    };

    TfrmFind(ClipStore &store, Hooks hooks, QWidget *mainWindow);

    /// Find Now.
    void btnFindClick();

    QLineEdit *txtFind() const { return m_txtFind; }
    /// The choices "Text " to "Comments" (0 to 4) and "Current Category", "All Categories" (0, 1).
    QButtonGroup *rgSrch() const { return m_rgSrch; }
    QButtonGroup *rgCat() const { return m_rgCat; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ClipStore &m_store;
    Hooks m_hooks;
    QWidget *m_mainWindow;
    QLineEdit *m_txtFind = nullptr;
    QButtonGroup *m_rgSrch = nullptr;
    QButtonGroup *m_rgCat = nullptr;
    QPushButton *m_btnFind = nullptr;
};

} // namespace nim
