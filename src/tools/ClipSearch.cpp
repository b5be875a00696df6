#include "tools/ClipSearch.h"

#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/TextIndex.h"

#include <algorithm>

namespace nim {

namespace {

ClipsTable::LikeColumn likeColumn(ClipSearch::Field field)
{
    switch (field) {
    case ClipSearch::Field::Window:
        return ClipsTable::LikeColumn::Window;
    case ClipSearch::Field::Url:
        return ClipsTable::LikeColumn::Url;
    case ClipSearch::Field::Comments:
        return ClipsTable::LikeColumn::Notes;
    case ClipSearch::Field::Name:
    case ClipSearch::Field::Text:
        break;
    }
    return ClipsTable::LikeColumn::Name;
}

void trimColumns(Clip &clip)
{
    clip.name = clip.name.trimmed();
    clip.date = clip.date.trimmed();
    clip.window = clip.window.trimmed();
    clip.type = clip.type.trimmed();
    clip.url = clip.url.trimmed();
}

} // namespace

ClipSearch::ClipSearch(ClipStore &store)
    : m_store(store)
{}

QList<Clip> ClipSearch::find(const Query &query, const Progress &progress)
{
    QList<Clip> clips;
    if (query.field == Field::Text) {
        clips = findText(query, true, progress);
    } else {
        const QString pattern = QLatin1Char('%') + query.text + QLatin1Char('%');
        clips = m_store.clips().listRowsLike(likeColumn(query.field), pattern, query.categoryId);
    }
    for (Clip &clip : clips)
        trimColumns(clip);
    return clips;
}

QList<Clip> ClipSearch::scanText(const Query &query, const Progress &progress)
{
    QList<Clip> clips = findText(query, false, progress);
    for (Clip &clip : clips)
        trimColumns(clip);
    return clips;
}

QList<Clip> ClipSearch::findText(const Query &query, bool useIndex, const Progress &progress)
{
    // An empty text occurs nowhere.
    if (query.text.isEmpty())
        return {};
    const QString needle = TextIndex::fold(query.text);
    TextIndex &index = m_store.textIndex();
    // Half a surrogate pair can be matched only in UTF-16, as the scan compares; the engine's text cannot.
    if (!query.text.isValidUtf16())
        useIndex = false;
    const TextIndex::Coverage coverage = useIndex ? index.coverage() : TextIndex::Coverage{};

    QList<qint64> ids;
    if (coverage.available)
        ids = index.indexedMatches(needle, query.categoryId);
    // What the index does not answer for is read clip by clip, as the search always did without it.
    const QList<qint64> toRead = index.unindexedClips(coverage, query.categoryId);
    ClipsTable &table = m_store.clips();
    qint64 row = 0;
    for (const qint64 id : toRead) {
        if (progress)
            progress(++row);
        // Pictures were left out already; a clip without content reads as an empty text.
        const QString text = TextBuffer::plainTextOf(table.ReadBlob(id));
        if (TextIndex::fold(text).contains(needle))
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    QList<Clip> clips = table.listRowsWithIds(ids);
    std::sort(clips.begin(), clips.end(), [](const Clip &a, const Clip &b) { return a.id < b.id; });
    return clips;
}

} // namespace nim
