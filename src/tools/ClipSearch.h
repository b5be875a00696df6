#pragma once

#include "store/Clip.h"

#include <QList>
#include <QString>

#include <functional>

namespace nim {

class ClipStore;

/// Searching clips: by a piece of their text, or by their name, source window, address or comments.
class ClipSearch
{
public:
    /// What a search compares, in the order of the search dialog's choices.
    enum class Field
    {
        Text,
        Name,
        Window,
        Url,
        Comments
    };

    struct Query
    {
        QString text;
        Field field = Field::Text;
        qint64 categoryId = kAllCategories; ///< a category, or kAllCategories
    };

    /// Called while clips are read one by one (`row` counts from 1); may repaint a progress text.
    using Progress = std::function<void(qint64 row)>;

    explicit ClipSearch(ClipStore &store);

    /// The matching clips in id order, their list columns trimmed as the list shows them. A text search finds
    /// the clips whose plain text holds the search text, a to z in either case; the text is not trimmed, an
    /// empty one finds nothing, and pictures are never found. The other fields match with LIKE, "%" and "_"
    /// typed by the user acting as wildcards. Engine errors throw.
    QList<Clip> find(const Query &query, const Progress &progress = {});

    /// The text search without the index: every text-like clip in scope is read and parsed. The results are
    /// those of find(); kept for comparison.
    QList<Clip> scanText(const Query &query, const Progress &progress = {});

private:
    QList<Clip> findText(const Query &query, bool useIndex, const Progress &progress);

    ClipStore &m_store;
};

} // namespace nim
