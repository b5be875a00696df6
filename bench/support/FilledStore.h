#pragma once

#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"

#include <QString>

/// Fills the store in `folder` with `total` clips, `inDefault` of them in the default category and the rest in
/// another one, as a first start and some use would leave it.
inline void fillStore(const QString &folder, qint64 total, qint64 inDefault)
{
    using namespace nim;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(folder);
    store.schema().PrepareSchema();
    const CategoriesTable::SpecialCategories ids = store.categories().bootstrapCategories();
    const qint64 other = store.categories().insertCategory(0, QStringLiteral("Archive"));
    const QByteArray content =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Some clip text of a typical length, a sentence or two.\\par}";
    Clip clip;
    clip.type = QStringLiteral("Text");
    clip.window = QStringLiteral("Editor - notes.txt");
    clip.size = content.size();
    Transaction transaction = store.transaction();
    for (qint64 i = 0; i < total; ++i) {
        clip.categoryId = i < inDefault ? ids.defaultId : other;
        clip.name = QStringLiteral("Clip number %1").arg(i);
        clip.date = QStringLiteral("12/14/2026 %1:%2:%3")
                        .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'));
        store.clips().insertClipWithContent(clip, content);
    }
    transaction.commit();
}
