#pragma once

#include "platform/PlatformResult.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace nim {

/// System-wide hotkeys, identified by ids the caller chooses (atoms made from names).
class Hotkeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Hotkeys() override = default;

    /// True when this adapter can register system-wide hotkeys.
    virtual bool isAvailable() const = 0;
    /// Registers `modifiers` (mod:: bits) + `virtualKey` (vk:: numbering) under `id`; fails when the
    /// combination is taken by another program or has no key on this keyboard.
    virtual PlatformResult registerHotkey(int id, quint32 modifiers, quint32 virtualKey) = 0;
    /// Releases the hotkey registered under `id`; unknown ids are ignored.
    virtual void unregisterHotkey(int id) = 0;

    /// A local atom for `name`: the same name gives the same value until its last deletion.
    int addAtom(const QString &name);
    /// Drops one reference to the atom.
    void deleteAtom(int atom);

signals:
    /// A registered hotkey was pressed.
    void activated(int id);

private:
    struct Atom
    {
        QString name;
        int refs = 0;
    };
    QHash<int, Atom> m_atoms;
    int m_nextAtom = 0xC000;
};

} // namespace nim
