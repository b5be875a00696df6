// Reading and registering the clip hotkeys at start in a store of 1,000,000 clips, 200 of them with a
// hotkey; and building the hotkey index once in a file made without it.
#include "platform/fake/FakeHotkeys.h"
#include "recall/HotkeyManager.h"
#include "recall/HotkeyText.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nim;

namespace {

constexpr int kClips = 1000000;
constexpr int kWithHotkey = 200;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    {
        // The rows are written through a second connection of their own: the store offers no raw SQL.
        Database db;
        db.open(store.databasePath(), Database::OpenMode::ReadWrite);
        db.exec(u"DROP INDEX CLIPDATA_Hotkey");
        const QStringList modifiers = clipHotkeyModifierItems();
        Transaction transaction(db);
        Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL, HotkeyChars, "
                           u"HotkeyAction) VALUES (?,?,?,?,?,?,?,?,?)");
        const int every = kClips / kWithHotkey;
        for (int i = 0; i < kClips; ++i) {
            const int keyed = i % every == every - 1 ? i / every : -1;
            clip.bindInt64(1, 1 + i % 10)
                .bindText(2, QStringLiteral("clip"))
                .bindInt64(3, 600)
                .bindText(4, QStringLiteral("12/14/2026 3:00:00 PM"))
                .bindText(5, QStringLiteral("Terminal"))
                .bindText(6, QStringLiteral("Text"))
                .bindText(7, QString())
                .bindText(8, keyed < 0 ? QString() : clipHotkeyChars(keyed % 6, keyed / 6))
                .bindInt64(9, 1)
                .run();
            clip.reset();
        }
        transaction.commit();
    }
    QElapsedTimer timer;
    timer.start();
    store.schema().PrepareSchema();
    std::printf("clip_hotkey_index_build_1m_ms: %.1f ms\n", double(timer.nsecsElapsed()) / 1e6);

    std::vector<double> reads;
    std::vector<double> registrations;
    FakeHotkeys hotkeys;
    for (int round = 0; round < 21; ++round) {
        timer.restart();
        const qsizetype found = store.clips().clipsWithHotkeys().size();
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (found != kWithHotkey) {
            std::fprintf(stderr, "found %lld clips with a hotkey\n", qlonglong(found));
            return 1;
        }
        HotkeyManager manager(store, hotkeys);
        timer.restart();
        manager.RegisterClipHotkeys();
        registrations.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("clip_hotkeys_read_1m_ms: %.2f ms\n", median(reads));
    std::printf("clip_hotkeys_register_1m_ms: %.2f ms\n", median(registrations));
    return 0;
}
