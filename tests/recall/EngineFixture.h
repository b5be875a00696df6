#pragma once

#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/RuleEngine.h"
#include "platform/VirtualKeys.h"
#include "recall/ClipCopier.h"
#include "recall/PasteEngine.h"
#include "recall/PastePicker.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "support/StoreFixture.h"

namespace nim::test {

/// The engine on the fake desktop, with the capture pipeline listening to the same clipboard.
struct EngineFixture
{
    StoreFixture f;
    TextBuffer editCache;
    PictureBuffer imageCache;
    RuleEngine rules{f.store()};
    CapturePipeline pipeline{f.store(), f.settings, editCache, imageCache, f.platform.desktop(), rules, {}};
    ClipboardMonitor monitor{f.platform.clipboard(), pipeline};
    ClipCopier copier{f.store(), f.platform.clipboard(), editCache, imageCache,
                      ClipCopier::Hooks{[this] { pipeline.setSelfCopy(); }, [this] { pipeline.clearSelfCopy(); },
                                        [this](const QString &text) {
                                            pipeline.setLastClipText(text);
                                        }}};
    QList<qint64> listIds; ///< the clip list the engine walks with paste next and previous
    int selected = -1;
    QStringList errors;
    WindowHandle mainWindow = 0;
    qint64 trashId = 1;
    int mainWindowHidden = 0;
    std::unique_ptr<PasteEngine> engine;
    std::unique_ptr<PastePicker> picker;

    EngineFixture()
    {
        pipeline.setDefaultCategoryId(2);
        monitor.start();
        FakeDesktop::Window main;
        main.title = QStringLiteral("Nimbrelle");
        main.own = true;
        mainWindow = desktop().addWindow(main);
        PasteEngine::ClipListHooks hooks;
        hooks.selectedRow = [this] {
            return selected;
        };
        hooks.rowCount = [this] {
            return int(listIds.size());
        };
        hooks.clipIdAt = [this](int row) {
            return listIds.value(row);
        };
        hooks.selectRow = [this](int row) {
            selected = row;
        };
        engine = std::make_unique<PasteEngine>(f.settings, f.platform.clipboard(), desktop(), keys(), copier, hooks);
        QObject::connect(engine.get(), &PasteEngine::failed,
                         [this](const QString &message) { errors.append(message); });
        picker = std::make_unique<PastePicker>(f.store(), f.settings, desktop(), *engine, [this] { return trashId; });
        QObject::connect(picker.get(), &PastePicker::aboutToOpen, [this] { ++mainWindowHidden; });
        QObject::connect(picker.get(), &PastePicker::failed,
                         [this](const QString &message) { errors.append(message); });
    }

    FakeDesktop &desktop() { return f.platform.fakeDesktop(); }
    FakeKeyInjector &keys() { return f.platform.fakeKeyInjector(); }
    FakeClipboard &clipboard() { return f.platform.fakeClipboard(); }

    qint64 addClip(const QString &type, const QByteArray &content, const QString &name = QStringLiteral("clip"))
    {
        Clip clip;
        clip.categoryId = 2;
        clip.name = name;
        clip.type = type;
        clip.size = content.size();
        return f.store().clips().insertClipWithContent(clip, content);
    }
    qint64 addText(const QString &text, qint64 categoryId = 2)
    {
        Clip clip;
        clip.categoryId = categoryId;
        clip.name = text.left(20);
        clip.type = QStringLiteral("Text");
        return f.store().clips().insertClipWithContent(clip, text.toUtf8());
    }
    WindowHandle addWindow(const QString &title, const QString &className, const QString &instance = {})
    {
        FakeDesktop::Window window;
        window.title = title;
        window.className = className;
        const WindowHandle handle = desktop().addWindow(window);
        if (!instance.isEmpty())
            desktop().setInstanceName(handle, instance);
        return handle;
    }
    bool pastedWithCtrlV() { return f.platform.fakeKeyInjector().sawChord({vk::Control}, vk::KeyA + 21); }
    bool pastedWithShiftInsert() { return f.platform.fakeKeyInjector().sawChord({vk::Shift}, vk::Insert); }
    bool anyKeys() { return !f.platform.fakeKeyInjector().events().isEmpty(); }
};

} // namespace nim::test
