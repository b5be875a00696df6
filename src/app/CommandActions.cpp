#include "app/CommandActions.h"
#include "uikit/ErrorGuard.h"
#include "uikit/ThemeIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace nim {

namespace {

// A table hint is "title|long text": the tooltip shows the title, the status bar the long text.
QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

} // namespace

CommandActions::CommandActions(QMainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    buildActions();
    buildMenus();
}

void CommandActions::buildActions()
{
    // A command's menu, popup and toolbar items share their icon: each is looked up in the theme once.
    QHash<QByteArray, QIcon> icons;
    for (const CommandItem &item : commandItems()) {
        if (!item.caption)
            continue;
        auto *action = new QAction(commandText(item.caption), &m_window);
        action->setObjectName(QString::fromUtf8(item.objectName));
        if (item.icon) {
            const QByteArray name(item.icon);
            auto icon = icons.find(name);
            if (icon == icons.end())
                icon = icons.insert(name, themeIcon(item.icon));
            action->setIcon(*icon);
        }
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        if (item.hint) {
            const QString hint = commandText(item.hint);
            action->setToolTip(shortHint(hint));
            action->setStatusTip(longHint(hint));
        }
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        const Command command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        // The status bar's first panel shows the long part of the hint of whatever is under the pointer.
        connect(action, &QAction::hovered, this, [this, action] { emit hintHovered(action->statusTip()); });
        m_actions[size_t(command)].append(action);
    }
}

QMenu *CommandActions::mainMenu(const char *path)
{
    QMenuBar *bar = m_window.menuBar();
    const QStringList parts = menuTitles(path);
    QMenu *menu = nullptr;
    for (const QString &title : parts) {
        const QList<QAction *> siblings = menu ? menu->actions() : bar->actions();
        QMenu *found = nullptr;
        for (QAction *sibling : siblings) {
            if (sibling->menu() && sibling->text() == title)
                found = sibling->menu();
        }
        if (!found)
            found = menu ? menu->addMenu(title) : bar->addMenu(title);
        menu = found;
    }
    return menu;
}

void CommandActions::buildMenus()
{
    m_categoryPopup = new QMenu(&m_window);
    m_categoryPopup->setObjectName(QStringLiteral("CatPop"));
    m_listPopup = new QMenu(&m_window);
    m_listPopup->setObjectName(QStringLiteral("DetPop"));
    m_viewerPopup = new QMenu(&m_window);
    m_viewerPopup->setObjectName(QStringLiteral("ViewerPopup"));
    m_trayMenu = new QMenu(&m_window);
    m_trayMenu->setObjectName(QStringLiteral("pop1"));
    // The toolbar's title keeps the translation it had as the window's own text.
    m_toolbar = m_window.addToolBar(QCoreApplication::translate("nim::TfrmMain", "Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolbar->setMovable(false);
    // Buttons show their icon; the caption and hint are in the tooltip.
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    QHash<QString, QMenu *> popupSubmenus;
    std::array<qsizetype, size_t(Command::Count)> used{};
    for (const CommandItem &item : commandItems()) {
        QAction *action = nullptr;
        if (item.caption)
            action = m_actions[size_t(item.command)].at(used[size_t(item.command)]++);
        QMenu *menu = nullptr;
        switch (item.place) {
        case CommandPlace::MainMenu:
            menu = mainMenu(item.submenu);
            break;
        case CommandPlace::CategoryPopup:
            menu = m_categoryPopup;
            break;
        case CommandPlace::ListPopup:
            menu = m_listPopup;
            break;
        case CommandPlace::ViewerPopup:
            menu = m_viewerPopup;
            if (item.submenu) {
                QMenu *&sub = popupSubmenus[QString::fromUtf8(item.submenu)];
                if (!sub)
                    sub = m_viewerPopup->addMenu(commandText(item.submenu));
                menu = sub;
            }
            break;
        case CommandPlace::TrayMenu:
            menu = m_trayMenu;
            break;
        case CommandPlace::Toolbar:
            if (action)
                m_toolbar->addAction(action);
            else
                m_toolbar->addSeparator();
            continue;
        }
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
}

bool CommandActions::isChecked(Command command) const
{
    return actions(command).first()->isChecked();
}

void CommandActions::on(Command command, std::function<void()> handler)
{
    m_handlers[size_t(command)] = std::move(handler);
}

void CommandActions::disableCommandsWithoutHandler()
{
    for (size_t index = 0; index < size_t(Command::Count); ++index) {
        if (!m_handlers[index])
            setEnabled(Command(index), false);
    }
}

void CommandActions::setEnabled(Command command, bool enabled)
{
    // A command whose work is not there yet stays disabled, whatever the views say.
    enabled = enabled && hasHandler(command);
    for (QAction *action : actions(command))
        action->setEnabled(enabled);
}

void CommandActions::setChecked(Command command, bool checked)
{
    for (QAction *action : actions(command))
        action->setChecked(checked);
}

bool CommandActions::hasHandler(Command command) const
{
    return command != Command::Count && bool(m_handlers[size_t(command)]);
}

Command CommandActions::commandOf(const QAction *action) const
{
    for (size_t index = 0; index < size_t(Command::Count); ++index) {
        if (m_actions[index].contains(action))
            return Command(index);
    }
    return Command::Count;
}

void CommandActions::run(Command command)
{
    if (!hasHandler(command))
        return; // its items are disabled; nothing to run
    guard(&m_window, m_handlers[size_t(command)]);
}

} // namespace nim
