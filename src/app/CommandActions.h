#pragma once

#include "app/CommandTable.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace nim {

/// The command table made real for one window: one QAction per item (shared by the menu, popup, toolbar and
/// tray items of a command), the main menu, the three popups, the tray menu and the toolbar, and the handler
/// each command runs. A command without a handler stays disabled.
class CommandActions : public QObject
{
    Q_OBJECT

public:
    /// Builds the actions, the window's main menu and toolbar, and the popups and tray menu (owned by `window`).
    explicit CommandActions(QMainWindow &window);

    /// Every action that runs `command` (menu, popup, toolbar, tray), in table order.
    const QList<QAction *> &actions(Command command) const { return m_actions[size_t(command)]; }
    /// The first item's check mark.
    bool isChecked(Command command) const;
    /// Gives a command its work.
    void on(Command command, std::function<void()> handler);
    /// Disables the items of every command left without work.
    void disableCommandsWithoutHandler();
    /// Enables or disables every item of a command at once; one without a handler stays disabled.
    void setEnabled(Command command, bool enabled);
    /// Checks or unchecks every item of a command at once.
    void setChecked(Command command, bool checked);
    /// Runs a command as its menu item would, through the error guard; a command without a handler does
    /// nothing.
    void run(Command command);
    bool hasHandler(Command command) const;
    /// The command an item runs; Command::Count for other actions.
    Command commandOf(const QAction *action) const;

    /// The submenu of the main menu at a path of the table ("&Categories").
    QMenu *mainMenu(const char *path);
    QMenu *categoryPopup() const { return m_categoryPopup; }
    QMenu *listPopup() const { return m_listPopup; }
    QMenu *viewerPopup() const { return m_viewerPopup; }
    QMenu *trayMenu() const { return m_trayMenu; }

signals:
    /// The pointer rests on an item: its long hint, for the status bar.
    void hintHovered(const QString &hint);

private:
    void buildActions();
    void buildMenus();

    QMainWindow &m_window;
    std::array<QList<QAction *>, size_t(Command::Count)> m_actions;
    std::array<std::function<void()>, size_t(Command::Count)> m_handlers;
    QMenu *m_categoryPopup = nullptr;
    QMenu *m_listPopup = nullptr;
    QMenu *m_viewerPopup = nullptr;
    QMenu *m_trayMenu = nullptr;
    QToolBar *m_toolbar = nullptr;
};

} // namespace nim
