#pragma once

#include "store/Clip.h"
#include "store/ClipDate.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QLocale>

#include <deque>
#include <functional>
#include <limits>
#include <memory>

namespace nim {

/// The rows of the clip list: one row per clip with the columns Name, Size, Date, Window, Type, URL, Hotkey
/// and the clip id, row icons by type, link cells, sorting and the drag data of selected clips.
class ClipListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        SizeColumn,
        DateColumn,
        WindowColumn,
        TypeColumn,
        UrlColumn,
        HotkeyColumn,
        IdColumn,
        ColumnCount
    };

    /// What a sort compares (header columns Name to URL map to the first six, Hotkey and beyond to Hotkey).
    enum class SortKey
    {
        Name,
        Size,
        Date,
        Window,
        Type,
        Url,
        Hotkey
    };

    /// The roles of the row icon image list: plain text-like clips, bitmaps, clips with an address, file
    /// lists and metafiles.
    enum RowIcon
    {
        TextIcon = 8,
        BitmapIcon = 9,
        UrlIcon = 10,
        DropFilesIcon = 16,
        MetafileIcon = 17
    };

    enum Role
    {
        ClipIdRole = Qt::UserRole + 1, ///< qint64 clip id of the row
        IconRole,                      ///< int, one of RowIcon
        LinkRole,                      ///< bool: the cell's text is a web address drawn as a link
        TypeRole                       ///< QString, the stored type name
    };

    /// The MIME type of dragged clips: their decimal ids, one per line, in list order.
    static QString clipIdsMimeType();

    /// The columns of one row as read from the store.
    struct Row
    {
        qint64 size = 0;
        QString name;
        QString storedDate;
        QString window;
        QString type;
        QString url;
        QString hotkey; ///< display form
        RowIcon icon = TextIcon;
    };
    static constexpr qint64 kUnparsedDate = std::numeric_limits<qint64>::min();
    static constexpr qint64 kDateNotRead = std::numeric_limits<qint64>::max();

    explicit ClipListModel(QObject *parent = nullptr);

    /// The stored date format to parse (the user's locale by default) and the locale that shows dates.
    void setDateFormats(const ClipDateFormat &stored, const QLocale &shown);
    /// The colour of link cells, and whether web addresses are drawn as links at all.
    void setLinkStyle(const QColor &color, bool enabled);
    bool linksEnabled() const { return m_linksEnabled; }

    /// Reads the columns of the clips with these ids (any order; missing clips left out).
    using FetchRows = std::function<QList<Clip>(const QList<qint64> &ids)>;
    /// Reads the columns of every clip listed.
    using FetchAll = std::function<QList<Clip>()>;
    /// Reads the id and stored date text of every clip listed.
    using FetchDates = std::function<QList<std::pair<qint64, QString>>()>;

    /// Replaces every row by the clips given, in their order.
    void setClips(const QList<Clip> &clips);
    /// Replaces every row by the clips with these ids, in their order. Their columns are read through
    /// `fetchRows` a page at a time as rows are looked at, and all at once through `fetchAll` before a sort
    /// (through `fetchDates` alone before a sort by date).
    void setClipIds(const QList<qint64> &ids, FetchRows fetchRows, FetchAll fetchAll, FetchDates fetchDates);
    /// Removes every row.
    void clear();
    /// Inserts a row for the clip at the top.
    void prependClip(const Clip &clip);
    /// Rewrites the cells of `row` from the clip.
    void updateClip(int row, const Clip &clip);
    /// Removes the rows given (any order; repeats and rows out of range are ignored).
    void removeRowList(QList<int> rows);
    /// Sorts the rows in place; rows that compare equal keep their order. Persistent indexes follow.
    void sortRows(SortKey key, bool descending);

    /// The row of a clip, or -1.
    int rowOf(qint64 clipId) const;
    /// The row with its columns (read now when they have not been yet). The reference is good until the
    /// next call that reads or adds rows.
    const Row &rowAt(int row) const;
    qint64 clipIdAt(int row) const { return m_slots[size_t(row)].id; }
    /// How many rows hold their columns now. Rows read from the store are let go again once more than
    /// kMaxReadRows are held, except those around the row looked at last and the newest ones.
    int readRowCount() const { return m_readRows; }
    static constexpr int kMaxReadRows = 4096;

    /// True when a cell text is a web address (it is drawn as a link and clicking it opens it).
    static bool isWebAddress(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    /// One row: the clip id and its sort key by date always, the other columns once read.
    struct Slot
    {
        qint64 id = 0;
        /// The parsed date as a sortable number, or kUnparsedDate. The dates of a load are parsed all
        /// together when the rows are first sorted by date; rows added later are parsed when they are added.
        qint64 dateKey = kDateNotRead;
        std::unique_ptr<Row> row;
    };

    Slot makeSlot(const Clip &clip, bool readDate) const;
    qint64 parseDate(const QString &stored) const;
    void parseAllDates();
    void fillRow(Slot &slot, const Clip &clip) const;
    void loadPage(int row) const;
    void loadAll();
    void forgetReadRows(int around) const;
    /// The text shown for the stored date: the locale's short date and short time, or the text as stored
    /// when it does not parse.
    QString shownDate(const Slot &slot) const;
    QString cellText(const Slot &slot, int column) const;
    bool isLinkCell(const Slot &slot, int column) const;
    const QIcon &icon(RowIcon which) const;

    // Rows are read as they are first looked at (painting calls the const data()). A deque: captures add
    // rows at the top, and the ones below stay where they are in memory.
    mutable std::deque<Slot> m_slots;
    mutable int m_readRows = 0;
    mutable int m_lastAskedRow = 0; ///< the row whose columns were asked for last; its neighbours stay read
    qint64 m_maxId = 0;             ///< no row has a larger clip id
    FetchRows m_fetchRows;
    FetchAll m_fetchAll;
    FetchDates m_fetchDates;
    mutable bool m_allLoaded = true;
    ClipDateFormat m_storedDates;
    QLocale m_shownLocale;
    QColor m_linkColor = QColor(0, 0, 255);
    bool m_linksEnabled = true;
    bool m_datesParsed = true;
    mutable QIcon m_icons[5];
};

/// Compares two texts with the letters a to z folded to upper case, then by character code.
int compareFolded(QStringView a, QStringView b);

} // namespace nim
