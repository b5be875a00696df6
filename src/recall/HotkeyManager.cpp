#include "recall/HotkeyManager.h"

#include "platform/Hotkeys.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

#include <QHash>

#include <algorithm>

namespace nim {

namespace {

// The registration names of the global hotkeys.
QString atomName(int kind)
{
    static const char *const kNames[] = {"NIMBRELLECTRLV", "HPNextClip", "HPPrevClip", "HPOpenNB"};
    return QLatin1String(kNames[kind]);
}

} // namespace

HotkeyManager::HotkeyManager(ClipStore &store, Hotkeys &hotkeys, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_hotkeys(hotkeys)
{
    connect(&m_hotkeys, &Hotkeys::activated, this, &HotkeyManager::activated);
}

HotkeyManager::~HotkeyManager()
{
    unregisterAll();
}

void HotkeyManager::registerAll()
{
    RegisterPickerHotkey();
    RegisterGlobalHotkeys();
    RegisterClipHotkeys();
}

void HotkeyManager::RegisterPickerHotkey()
{
    const bool enabled = setting::kPastePicker.read(m_store);
    const QString shortcut = setting::kPPickerHK.read(m_store);
    m_pickerKeyText = enabled ? shortcut : QString();
    setGlobal(Kind::Picker, enabled, shortcut);
}

void HotkeyManager::RegisterGlobalHotkeys()
{
    // The defaults of a first start (Alt+Down, Alt+Up) are stored by LoadSettings before this runs.
    setGlobal(Kind::Next, setting::kPasteNext.read(m_store), setting::kPasteNextHK.read(m_store));
    setGlobal(Kind::Previous, setting::kPastePrev.read(m_store), setting::kPastePrevHK.read(m_store));
    setGlobal(Kind::ShowWindow, setting::kOpenNB.read(m_store), setting::kOpenNBHK.read(m_store));
}

void HotkeyManager::setGlobal(Kind kind, bool enabled, const QString &shortcut)
{
    if (m_closed)
        return;
    removeEntries(kind);
    if (!enabled)
        return;
    // A text that names no key means no hotkey.
    const std::optional<Shortcut> parsed = parseShortcut(shortcut);
    if (!parsed)
        return;
    Entry entry;
    entry.kind = kind;
    entry.id = m_hotkeys.addAtom(atomName(int(kind)));
    entry.combo = parsed->combo;
    entry.keyText = shortcutText(parsed->combo);
    QStringList problems;
    if (const Entry *holder = holderOf(entry.combo, nullptr); holder && holder->kind == Kind::Clip) {
        // A clip's hotkey registered earlier keeps the combination; the setting is the one reported.
        problems.append(tr("The hotkey %1 for %2 is already the hotkey of the clip \"%3\".")
                            .arg(entry.keyText, describe(entry), holder->clipName.trimmed()));
        entry.reported = true;
    }
    m_entries.append(entry);
    registerEntry(m_entries.last(), problems);
    report(problems);
}

void HotkeyManager::RegisterClipHotkeys()
{
    if (m_closed)
        return;
    removeEntries(Kind::Clip);
    QStringList problems;
    int count = 0;
    for (const Clip &clip : m_store.clips().clipsWithHotkeys()) {
        if (count == kMaxClipHotkeys)
            break;
        // A text that none of the forms describes is not a hotkey: it is neither registered nor shown.
        const std::optional<HotkeyCombo> combo = parseClipHotkey(clip.hotkeyChars);
        if (!combo)
            continue;
        Entry entry;
        entry.kind = Kind::Clip;
        entry.combo = *combo;
        entry.keyText = HotkeyDisplayText(clip.hotkeyChars);
        entry.clipId = clip.id;
        entry.action = clip.hotkeyAction;
        entry.clipName = clip.name;
        if (const Entry *holder = holderOf(entry.combo, nullptr)) {
            // Two clips with one combination (written by an older version, or "A" beside "1A"): the lower
            // id keeps it.
            problems.append(holder->kind == Kind::Clip
                                ? tr("The hotkey %1 of the clip \"%2\" is already the hotkey of the clip \"%3\".")
                                      .arg(entry.keyText, entry.clipName.trimmed(), holder->clipName.trimmed())
                                : tr("The hotkey %1 of the clip \"%2\" is already the hotkey for %3.")
                                      .arg(entry.keyText, entry.clipName.trimmed(), describe(*holder)));
            continue;
        }
        ++count;
        entry.id = m_hotkeys.addAtom(clip.hotkeyChars);
        m_entries.append(entry);
        registerEntry(m_entries.last(), problems);
    }
    report(problems);
}

void HotkeyManager::unregisterAll()
{
    for (Entry &entry : m_entries) {
        unregisterEntry(entry);
        m_hotkeys.deleteAtom(entry.id);
    }
    m_entries.clear();
    m_pickerKeyText.clear();
    m_closed = true;
}

void HotkeyManager::suspend()
{
    if (m_suspended++ > 0)
        return;
    for (Entry &entry : m_entries)
        unregisterEntry(entry);
}

void HotkeyManager::resume()
{
    if (m_suspended == 0 || --m_suspended > 0)
        return;
    QStringList problems;
    for (Entry &entry : m_entries)
        registerEntry(entry, problems);
    report(problems);
}

QString HotkeyManager::clipHotkeyProblem(qint64 clipId, const QString &hotkeyChars)
{
    const std::optional<HotkeyCombo> combo = parseClipHotkey(hotkeyChars);
    if (!combo)
        return tr("This is not a hotkey.");
    const auto own = std::find_if(m_entries.cbegin(), m_entries.cend(), [clipId](const Entry &entry) {
        return entry.kind == Kind::Clip && entry.clipId == clipId;
    });
    const Entry *ownEntry = own == m_entries.cend() ? nullptr : &*own;
    if (ownEntry && ownEntry->registered && ownEntry->combo == *combo)
        return {};
    if (const Entry *holder = holderOf(*combo, ownEntry)) {
        return holder->kind == Kind::Clip ? tr("The hotkey %1 is already the hotkey of the clip \"%2\".")
                                                .arg(HotkeyDisplayText(hotkeyChars), holder->clipName.trimmed())
                                          : tr("The hotkey %1 is already the hotkey for %2.")
                                                .arg(HotkeyDisplayText(hotkeyChars), describe(*holder));
    }
    if (!m_hotkeys.isAvailable() || isSuspended())
        return {};
    // Try the combination under an id of its own, and give it back at once.
    const int probe = m_hotkeys.addAtom(QStringLiteral("NimbrelleHotkeyProbe"));
    const PlatformResult result = m_hotkeys.registerHotkey(probe, combo->modifiers, combo->virtualKey);
    m_hotkeys.unregisterHotkey(probe);
    m_hotkeys.deleteAtom(probe);
    if (result.isOk())
        return {};
    return tr("The hotkey %1 cannot be used: %2").arg(HotkeyDisplayText(hotkeyChars), result.message());
}

int HotkeyManager::clipHotkeyCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const Entry &entry) { return entry.kind == Kind::Clip; }));
}

bool HotkeyManager::isClipHotkeyRegistered(qint64 clipId) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [clipId](const Entry &entry) {
        return entry.kind == Kind::Clip && entry.clipId == clipId && entry.registered;
    });
}

void HotkeyManager::activated(int id)
{
    // A press queued before a suspend() or the shut-down is not acted on.
    if (m_closed || isSuspended())
        return;
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [id](const Entry &entry) { return entry.id == id && entry.registered; });
    if (it == m_entries.cend())
        return;
    switch (it->kind) {
    case Kind::ShowWindow:
        emit showMainWindowRequested();
        break;
    case Kind::Previous:
        emit pastePreviousRequested();
        break;
    case Kind::Next:
        emit pasteNextRequested();
        break;
    case Kind::Picker:
        emit pastePickerRequested();
        break;
    case Kind::Clip:
        emit clipHotkeyPressed(it->clipId, it->action);
        break;
    }
}

void HotkeyManager::registerEntry(Entry &entry, QStringList &problems)
{
    if (entry.registered || isSuspended() || m_closed || !m_hotkeys.isAvailable())
        return;
    const PlatformResult result = m_hotkeys.registerHotkey(entry.id, entry.combo.modifiers, entry.combo.virtualKey);
    entry.registered = result.isOk();
    if (entry.registered) {
        entry.reported = false;
        return;
    }
    if (entry.reported)
        return;
    entry.reported = true;
    problems.append(
        entry.kind == Kind::Clip
            ? tr("The hotkey %1 of the clip \"%2\" does not work: %3")
                  .arg(entry.keyText, entry.clipName.trimmed(), result.message())
            : tr("The hotkey %1 for %2 does not work: %3").arg(entry.keyText, describe(entry), result.message()));
}

void HotkeyManager::unregisterEntry(Entry &entry)
{
    if (!entry.registered)
        return;
    m_hotkeys.unregisterHotkey(entry.id);
    entry.registered = false;
}

void HotkeyManager::removeEntries(Kind kind)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->kind != kind) {
            ++it;
            continue;
        }
        unregisterEntry(*it);
        m_hotkeys.deleteAtom(it->id);
        it = m_entries.erase(it);
    }
}

void HotkeyManager::report(const QStringList &problems)
{
    if (!problems.isEmpty())
        emit hotkeyConflict(problems.join(QLatin1Char('\n')));
}

QString HotkeyManager::describe(const Entry &entry) const
{
    switch (entry.kind) {
    case Kind::Picker:
        return tr("the PastePicker");
    case Kind::Next:
        return tr("the next clip");
    case Kind::Previous:
        return tr("the previous clip");
    case Kind::ShowWindow:
        return tr("opening Nimbrelle");
    case Kind::Clip:
        break;
    }
    return tr("the clip \"%1\"").arg(entry.clipName.trimmed());
}

const HotkeyManager::Entry *HotkeyManager::holderOf(const HotkeyCombo &combo, const Entry *except) const
{
    for (const Entry &entry : m_entries) {
        if (&entry != except && entry.combo == combo)
            return &entry;
    }
    return nullptr;
}

} // namespace nim
