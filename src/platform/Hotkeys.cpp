#include "platform/Hotkeys.h"

namespace nim {

int Hotkeys::addAtom(const QString &name)
{
    for (auto it = m_atoms.begin(); it != m_atoms.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            ++it->refs;
            return it.key();
        }
    }
    const int atom = m_nextAtom++;
    m_atoms.insert(atom, Atom{name, 1});
    return atom;
}

void Hotkeys::deleteAtom(int atom)
{
    auto it = m_atoms.find(atom);
    if (it != m_atoms.end() && --it->refs <= 0)
        m_atoms.erase(it);
}

} // namespace nim
