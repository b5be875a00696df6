#include "views/ClipListModel.h"
#include "recall/HotkeyText.h"
#include "uikit/ThemeIcon.h"

#include <QApplication>
#include <QHash>
#include <QMimeData>
#include <QStyle>

#include <algorithm>
#include <numeric>

namespace nim {

namespace {

constexpr const char *kHeaders[ClipListModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("nim::ClipListModel", "Name"),   QT_TRANSLATE_NOOP("nim::ClipListModel", "Size"),
    QT_TRANSLATE_NOOP("nim::ClipListModel", "Date"),   QT_TRANSLATE_NOOP("nim::ClipListModel", "Window"),
    QT_TRANSLATE_NOOP("nim::ClipListModel", "Type"),   QT_TRANSLATE_NOOP("nim::ClipListModel", "URL"),
    QT_TRANSLATE_NOOP("nim::ClipListModel", "Hotkey"), ""};

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;
constexpr qsizetype kMaxRemovalRuns = 64;
constexpr int kPageRows = 128;
/// When read rows are let go: those this close to the row looked at last, and the newest rows, stay.
constexpr int kKeptAround = ClipListModel::kMaxReadRows / 4;

qint64 dateKeyOf(QDate date, QTime time)
{
    // Local wall-clock time as one number: no time-zone look-up per row.
    return date.toJulianDay() * kMsecsPerDay + time.msecsSinceStartOfDay();
}

QDateTime dateTimeOfKey(qint64 key)
{
    const qint64 day = key >= 0 ? key / kMsecsPerDay : (key - kMsecsPerDay + 1) / kMsecsPerDay;
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(key - day * kMsecsPerDay)));
}

ClipListModel::RowIcon iconOf(const Clip &clip)
{
    if (!clip.url.trimmed().isEmpty())
        return ClipListModel::UrlIcon;
    switch (clipKindOfType(clip.type.trimmed()).value_or(ClipKind::Text)) {
    case ClipKind::Bitmap:
        return ClipListModel::BitmapIcon;
    case ClipKind::DropFiles:
        return ClipListModel::DropFilesIcon;
    case ClipKind::Metafile:
        return ClipListModel::MetafileIcon;
    case ClipKind::Text:
    case ClipKind::Rtf:
        break;
    }
    return ClipListModel::TextIcon;
}

char16_t foldUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

int compareKeys(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int compareFolded(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.data();
    const QChar *pb = b.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldUpper(pa[i].unicode());
        const char16_t cb = foldUpper(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return compareKeys(a.size(), b.size());
}

QString ClipListModel::clipIdsMimeType()
{
    return QStringLiteral("application/x-nimbrelle-clip-ids");
}

ClipListModel::ClipListModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void ClipListModel::setDateFormats(const ClipDateFormat &stored, const QLocale &shown)
{
    m_storedDates = stored;
    m_shownLocale = shown;
}

void ClipListModel::setLinkStyle(const QColor &color, bool enabled)
{
    m_linkColor = color;
    m_linksEnabled = enabled;
    if (!m_slots.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

qint64 ClipListModel::parseDate(const QString &stored) const
{
    const std::optional<std::pair<QDate, QTime>> parsed = m_storedDates.parseParts(stored);
    return parsed ? dateKeyOf(parsed->first, parsed->second) : kUnparsedDate;
}

void ClipListModel::parseAllDates()
{
    if (m_datesParsed)
        return;
    // Rows not read yet need only their date for this: read the dates alone.
    QHash<qint64, qsizetype> unreadDates;
    QList<std::pair<qint64, QString>> dates;
    if (!m_allLoaded && m_fetchDates) {
        dates = m_fetchDates();
        unreadDates.reserve(dates.size());
        for (qsizetype i = 0; i < dates.size(); ++i)
            unreadDates.insert(dates[i].first, i);
    } else {
        loadAll();
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot &slot = m_slots[i];
        if (slot.dateKey != kDateNotRead)
            continue;
        if (slot.row) {
            slot.dateKey = parseDate(slot.row->storedDate);
        } else if (const qsizetype at = unreadDates.value(slot.id, -1); at >= 0) {
            slot.dateKey = parseDate(dates[at].second);
        } else {
            loadPage(int(i));
            slot.dateKey = parseDate(slot.row->storedDate);
        }
    }
    m_datesParsed = true;
}

void ClipListModel::fillRow(Slot &slot, const Clip &clip) const
{
    if (!slot.row) {
        slot.row = std::make_unique<Row>();
        ++m_readRows;
    }
    Row &row = *slot.row;
    row.size = clip.size;
    row.name = clip.name.trimmed();
    row.storedDate = clip.date;
    row.window = clip.window;
    row.type = clip.type;
    row.url = clip.url;
    row.hotkey = HotkeyDisplayText(clip.hotkeyChars);
    row.icon = iconOf(clip);
}

ClipListModel::Slot ClipListModel::makeSlot(const Clip &clip, bool readDate) const
{
    Slot slot;
    slot.id = clip.id;
    fillRow(slot, clip);
    slot.dateKey = readDate ? parseDate(clip.date) : kDateNotRead;
    return slot;
}

void ClipListModel::setClips(const QList<Clip> &clips)
{
    beginResetModel();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_readRows = 0;
    m_lastAskedRow = 0;
    m_maxId = 0;
    // Dates are read when the list is first sorted by date: a load shows only the dates on screen.
    for (const Clip &clip : clips) {
        m_slots.push_back(makeSlot(clip, false));
        m_maxId = std::max(m_maxId, clip.id);
    }
    m_datesParsed = m_slots.empty();
    m_fetchRows = {};
    m_fetchAll = {};
    m_fetchDates = {};
    m_allLoaded = true;
    endResetModel();
}

void ClipListModel::setClipIds(const QList<qint64> &ids, FetchRows fetchRows, FetchAll fetchAll, FetchDates fetchDates)
{
    beginResetModel();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_slots.resize(size_t(ids.size()));
    m_readRows = 0;
    m_lastAskedRow = 0;
    m_maxId = 0;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].id = ids[qsizetype(i)];
        m_maxId = std::max(m_maxId, m_slots[i].id);
    }
    m_datesParsed = m_slots.empty();
    m_fetchRows = std::move(fetchRows);
    m_fetchAll = std::move(fetchAll);
    m_fetchDates = std::move(fetchDates);
    m_allLoaded = m_slots.empty();
    endResetModel();
}

const ClipListModel::Row &ClipListModel::rowAt(int row) const
{
    m_lastAskedRow = row;
    Slot &slot = m_slots[size_t(row)];
    if (!slot.row) {
        forgetReadRows(row);
        loadPage(row);
    }
    return *slot.row;
}

void ClipListModel::loadPage(int row) const
{
    // The page of rows around the one asked for, in one read: scrolling asks for neighbours next.
    const int first = row - row % kPageRows;
    const int last = std::min(rowCount(), first + kPageRows);
    QList<qint64> ids;
    for (int i = first; i < last; ++i) {
        if (!m_slots[size_t(i)].row)
            ids.append(m_slots[size_t(i)].id);
    }
    const QList<Clip> clips = m_fetchRows ? m_fetchRows(ids) : QList<Clip>();
    QHash<qint64, const Clip *> byId;
    byId.reserve(clips.size());
    for (const Clip &clip : clips)
        byId.insert(clip.id, &clip);
    for (int i = first; i < last; ++i) {
        Slot &target = m_slots[size_t(i)];
        if (target.row)
            continue;
        // A clip that is gone meanwhile shows as an empty row rather than being asked for again.
        if (const Clip *clip = byId.value(target.id)) {
            fillRow(target, *clip);
        } else {
            target.row = std::make_unique<Row>();
            ++m_readRows;
        }
    }
}

void ClipListModel::loadAll()
{
    if (m_allLoaded)
        return;
    const QList<Clip> clips = m_fetchAll ? m_fetchAll() : QList<Clip>();
    QHash<qint64, const Clip *> byId;
    byId.reserve(clips.size());
    for (const Clip &clip : clips)
        byId.insert(clip.id, &clip);
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot &target = m_slots[i];
        if (target.row)
            continue;
        if (const Clip *clip = byId.value(target.id))
            fillRow(target, *clip);
        else
            loadPage(int(i));
    }
    m_allLoaded = true;
}

void ClipListModel::forgetReadRows(int around) const
{
    // Only rows the store can give again are let go: a list given whole has nothing to read them from.
    if (m_readRows <= kMaxReadRows || !m_fetchRows)
        return;
    const auto forget = [this](int from, int to) {
        for (int i = from; i < to; ++i) {
            Slot &slot = m_slots[size_t(i)];
            if (slot.row) {
                slot.row.reset();
                --m_readRows;
            }
        }
    };
    const int rows = rowCount();
    const int keepFrom = std::clamp(around - kKeptAround, kPageRows, rows);
    const int keepTo = std::clamp(around + kKeptAround, keepFrom, rows);
    forget(std::min(kPageRows, rows), keepFrom);
    forget(keepTo, rows);
    m_allLoaded = false;
}

void ClipListModel::clear()
{
    beginResetModel();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_readRows = 0;
    m_lastAskedRow = 0;
    m_maxId = 0;
    m_datesParsed = true;
    m_allLoaded = true;
    endResetModel();
}

void ClipListModel::prependClip(const Clip &clip)
{
    beginInsertRows({}, 0, 0);
    m_slots.push_front(makeSlot(clip, true));
    m_maxId = std::max(m_maxId, clip.id);
    ++m_lastAskedRow;
    endInsertRows();
    // A list left open while clips are captured for hours must not keep every new row read.
    forgetReadRows(m_lastAskedRow);
}

void ClipListModel::updateClip(int row, const Clip &clip)
{
    if (row < 0 || row >= rowCount())
        return;
    fillRow(m_slots[size_t(row)], clip);
    m_slots[size_t(row)].dateKey = parseDate(clip.date);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void ClipListModel::removeRowList(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= rowCount(); }),
               rows.end());
    qsizetype runs = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i - 1] != rows[i] - 1)
            ++runs;
    }
    if (runs > kMaxRemovalRuns) {
        // Many scattered rows: one pass over all rows beats a removal (and a view update) per run.
        beginResetModel();
        std::vector<bool> doomed(m_slots.size(), false);
        for (const int row : rows)
            doomed[size_t(row)] = true;
        size_t kept = 0;
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (!doomed[i])
                m_slots[kept++] = std::move(m_slots[i]);
            else if (m_slots[i].row)
                --m_readRows;
        }
        m_slots.resize(kept);
        endResetModel();
        return;
    }
    // Remove runs of neighbouring rows from the bottom up, so each run's indexes are still valid.
    qsizetype end = rows.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        beginRemoveRows({}, rows[begin], rows[end - 1]);
        const auto from = m_slots.begin() + rows[begin];
        const auto to = m_slots.begin() + rows[end - 1] + 1;
        m_readRows -= int(std::count_if(from, to, [](const Slot &slot) { return slot.row != nullptr; }));
        m_slots.erase(from, to);
        endRemoveRows();
        end = begin;
    }
}

void ClipListModel::sortRows(SortKey key, bool descending)
{
    // A sort by date reads the dates alone; every other sort has read all rows first.
    const auto compare = [key](const Slot &a, const Slot &b) {
        switch (key) {
        case SortKey::Name:
            return compareFolded(a.row->name, b.row->name);
        case SortKey::Size:
            return compareKeys(a.row->size, b.row->size);
        case SortKey::Date:
            return compareKeys(a.dateKey, b.dateKey);
        case SortKey::Window:
            return compareFolded(a.row->window, b.row->window);
        case SortKey::Type:
            return compareFolded(a.row->type, b.row->type);
        case SortKey::Url:
            return compareFolded(a.row->url, b.row->url);
        case SortKey::Hotkey:
            return compareFolded(a.row->hotkey, b.row->hotkey);
        }
        return 0;
    };

    if (key == SortKey::Date)
        parseAllDates();
    else
        loadAll();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(m_slots.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = compare(m_slots[size_t(a)], m_slots[size_t(b)]);
        return descending ? result > 0 : result < 0;
    });
    std::vector<int> newRowOf(m_slots.size());
    std::deque<Slot> sorted;
    for (size_t i = 0; i < order.size(); ++i) {
        newRowOf[size_t(order[i])] = int(i);
        sorted.push_back(std::move(m_slots[size_t(order[i])]));
    }
    m_slots = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after.append(index(newRowOf[size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ClipListModel::rowOf(qint64 clipId) const
{
    // A clip captured just now is newer than every row: no need to look.
    if (clipId > m_maxId)
        return -1;
    const auto found =
        std::find_if(m_slots.begin(), m_slots.end(), [clipId](const Slot &slot) { return slot.id == clipId; });
    return found == m_slots.end() ? -1 : int(found - m_slots.begin());
}

QString ClipListModel::shownDate(const Slot &slot) const
{
    const Row &row = *slot.row;
    const qint64 key = slot.dateKey == kDateNotRead ? parseDate(row.storedDate) : slot.dateKey;
    if (key == kUnparsedDate)
        return row.storedDate;
    const QDateTime dateTime = dateTimeOfKey(key);
    return m_shownLocale.toString(dateTime.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           m_shownLocale.toString(dateTime.time(), QLocale::ShortFormat);
}

bool ClipListModel::isWebAddress(const QString &text)
{
    static const QLatin1String prefixes[] = {QLatin1String("http://"), QLatin1String("https://"),
                                             QLatin1String("ftp://"), QLatin1String("www.")};
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(' ')))
        return false;
    for (const QLatin1String &prefix : prefixes) {
        if (trimmed.startsWith(prefix, Qt::CaseInsensitive) && trimmed.size() > prefix.size())
            return true;
    }
    return false;
}

QString ClipListModel::cellText(const Slot &slot, int column) const
{
    const Row &row = *slot.row;
    switch (column) {
    case NameColumn:
        return row.name;
    case SizeColumn:
        return QString::number(row.size);
    case DateColumn:
        return shownDate(slot);
    case WindowColumn:
        return row.window;
    case TypeColumn:
        return row.type;
    case UrlColumn:
        return row.url;
    case HotkeyColumn:
        return row.hotkey;
    case IdColumn:
        return QString::number(slot.id);
    default:
        return {};
    }
}

const QIcon &ClipListModel::icon(RowIcon which) const
{
    struct Choice
    {
        RowIcon role;
        const char *themeName;
        QStyle::StandardPixmap fallback;
    };
    static constexpr Choice kChoices[] = {
        {TextIcon, "text-x-generic", QStyle::SP_FileIcon},
        {BitmapIcon, "image-x-generic", QStyle::SP_DesktopIcon},
        {UrlIcon, "text-html", QStyle::SP_DriveNetIcon},
        {DropFilesIcon, "folder", QStyle::SP_DirIcon},
        {MetafileIcon, "x-office-drawing", QStyle::SP_FileDialogDetailedView},
    };
    for (size_t i = 0; i < std::size(kChoices); ++i) {
        if (kChoices[i].role != which)
            continue;
        if (m_icons[i].isNull()) {
            m_icons[i] = themeIcon(kChoices[i].themeName);
            if (m_icons[i].isNull() && qobject_cast<QApplication *>(QCoreApplication::instance()))
                m_icons[i] = QApplication::style()->standardIcon(kChoices[i].fallback);
        }
        return m_icons[i];
    }
    return m_icons[0];
}

bool ClipListModel::isLinkCell(const Slot &slot, int column) const
{
    switch (column) {
    case NameColumn:
    case WindowColumn:
    case UrlColumn:
        return m_linksEnabled && isWebAddress(cellText(slot, column));
    default:
        return false;
    }
}

int ClipListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

int ClipListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClipListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == ClipIdRole)
        return m_slots[size_t(index.row())].id;
    const Row &row = rowAt(index.row());
    const Slot &slot = m_slots[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(slot, index.column());
    case Qt::DecorationRole:
        return index.column() == NameColumn ? QVariant(icon(row.icon)) : QVariant();
    case Qt::ForegroundRole:
        return isLinkCell(slot, index.column()) ? QVariant(QBrush(m_linkColor)) : QVariant();
    case IconRole:
        return int(row.icon);
    case LinkRole:
        return isLinkCell(slot, index.column());
    case TypeRole:
        return row.type;
    default:
        return {};
    }
}

QVariant ClipListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return *kHeaders[section] ? tr(kHeaders[section]) : QString();
}

Qt::ItemFlags ClipListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList ClipListModel::mimeTypes() const
{
    return {clipIdsMimeType()};
}

QMimeData *ClipListModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    rows.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.row() < rowCount())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return nullptr;
    QByteArray ids;
    for (const int row : rows)
        ids += QByteArray::number(m_slots[size_t(row)].id) + '\n';
    auto *mime = new QMimeData;
    mime->setData(clipIdsMimeType(), ids);
    return mime;
}

Qt::DropActions ClipListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions ClipListModel::supportedDropActions() const
{
    // The list itself never takes drops.
    return Qt::IgnoreAction;
}

} // namespace nim
