#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "views/ClipList.h"
#include "views/ClipListModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace nim;

Q_DECLARE_METATYPE(nim::Command)

/// The clip list controller over a real store in a temporary folder.
class TestClipList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadShowsCategoryNewestFirst();
    void rowIcons_data();
    void rowIcons();
    void emptyCategoryStatus();
    void sortByEachColumn_data();
    void sortByEachColumn();
    void dateSortAcrossTimesAndYears_data();
    void dateSortAcrossTimesAndYears();
    void headerClicksFollowTheSortState();
    void sortKeepsTheSelection();
    void hotkeyItemsOnly();
    void deleteMovesToTrash();
    void deleteInTrashRemovesForGood();
    void deleteLastRowSelectsFirst();
    void deleteKeyDeletesOnce();
    void commandEnabling_data();
    void commandEnabling();
    void insertClipAtTop();
    void insertClipOfAnotherCategoryIsIgnored();
    void refreshClipRereadsTheRow();
    void dragDataListsSelectedIds();
    void newManualEntry();
    void linkCells();
    void clickingAUrlCell();
    void enterFollowsDblClick_data();
    void enterFollowsDblClick();
    void longListReadsRowsWhenShown();
    void capturedRowsAreLetGoOnceOutOfView();
    void refreshShowsTheFirstClip();

private:
    qint64 addClip(qint64 category, const QString &name, const QString &type = QStringLiteral("Text"),
                   const QString &url = {}, const QString &date = {}, qint64 size = 10,
                   const QString &window = QStringLiteral("Editor"));
    void show(qint64 category) { m_list->LoadClipList(category, QString()); }
    QTreeView *view() const { return static_cast<QTreeView *>(m_list->widget()); }
    ClipListModel *model() const { return static_cast<ClipListModel *>(view()->model()); }
    QStringList names() const;
    void selectRows(const QList<int> &rows);

    QTemporaryDir m_dir;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<ClipStore> m_store;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ClipList> m_list;
    qint64 m_trash = 0;
    qint64 m_category = 0;
    ClipDateFormat m_dates;
};

void TestClipList::init()
{
    m_store = std::make_unique<ClipStore>(&TextBuffer::plainTextOf);
    m_store->open(m_dir.path());
    m_store->schema().PrepareSchema();
    const CategoriesTable::SpecialCategories special = m_store->categories().bootstrapCategories();
    m_trash = special.trashId;
    m_category = m_store->categories().insertCategory(0, QStringLiteral("Work"));
    m_settings = std::make_unique<Settings>(*m_store, m_userSettings, m_secrets);
    m_window = std::make_unique<QWidget>();
    m_list = std::make_unique<ClipList>(*m_store, *m_settings, m_window.get());
    m_list->setTrashCategoryId(m_trash);
    m_list->widget()->resize(900, 400);
    m_window->resize(900, 400);
    m_window->show();
}

void TestClipList::cleanup()
{
    m_list.reset();
    m_window.reset();
    m_settings.reset();
    m_store.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

qint64 TestClipList::addClip(qint64 category, const QString &name, const QString &type, const QString &url,
                             const QString &date, qint64 size, const QString &window)
{
    Clip clip;
    clip.categoryId = category;
    clip.name = name;
    clip.type = type;
    clip.url = url;
    clip.size = size;
    clip.window = window;
    clip.date = date.isEmpty() ? m_dates.format(QDateTime(QDate(2024, 3, 1), QTime(9, 30))) : date;
    return m_store->clips().insertClipWithContent(clip, name.toUtf8());
}

QStringList TestClipList::names() const
{
    QStringList result;
    for (int row = 0; row < model()->rowCount(); ++row)
        result.append(model()->index(row, ClipListModel::NameColumn).data().toString());
    return result;
}

void TestClipList::selectRows(const QList<int> &rows)
{
    QItemSelectionModel *selection = view()->selectionModel();
    selection->clear();
    for (const int row : rows)
        selection->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        selection->setCurrentIndex(model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

void TestClipList::loadShowsCategoryNewestFirst()
{
    const QString date = m_dates.format(QDateTime(QDate(2023, 12, 24), QTime(18, 5, 7)));
    const qint64 first = addClip(m_category, QStringLiteral("  first  "), QStringLiteral("Text"), {}, date, 11,
                                 QStringLiteral("Terminal"));
    const qint64 second = addClip(m_category, QStringLiteral("second"), QStringLiteral("RTF"),
                                  QStringLiteral("https://example.org/a"), QStringLiteral("not a date"), 2048);
    addClip(m_trash, QStringLiteral("elsewhere"));
    Clip withHotkey = *m_store->clips().clip(first);
    withHotkey.hotkeyChars = QStringLiteral("5Q");
    m_store->clips().updateClipProperties(withHotkey);

    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    m_list->LoadClipList(m_category, QStringLiteral("ignored: the stored name wins"));

    QCOMPARE(names(), (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    const QStringList headers{"Name", "Size", "Date", "Window", "Type", "URL", "Hotkey", ""};
    const QList<int> widths{200, 50, 75, 150, 50, 150, 50};
    for (int column = 0; column < ClipListModel::ColumnCount; ++column)
        QCOMPARE(model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    QCOMPARE(m_list->columnWidths(), widths);
    QVERIFY(view()->header()->isSectionHidden(ClipListModel::IdColumn));
    QCOMPARE(view()->selectionMode(), QAbstractItemView::ExtendedSelection);

    const auto cell = [this](int row, int column) {
        return model()->index(row, column).data().toString();
    };
    QCOMPARE(cell(0, ClipListModel::SizeColumn), QStringLiteral("2048"));
    QCOMPARE(cell(0, ClipListModel::DateColumn), QStringLiteral("not a date"));
    QCOMPARE(cell(0, ClipListModel::TypeColumn), QStringLiteral("RTF"));
    QCOMPARE(cell(0, ClipListModel::UrlColumn), QStringLiteral("https://example.org/a"));
    QCOMPARE(cell(0, ClipListModel::IdColumn), QString::number(second));
    QCOMPARE(cell(1, ClipListModel::WindowColumn), QStringLiteral("Terminal"));
    QCOMPARE(cell(1, ClipListModel::HotkeyColumn), QStringLiteral("CTRL-Q"));
    const QDateTime when(QDate(2023, 12, 24), QTime(18, 5, 7));
    QCOMPARE(cell(1, ClipListModel::DateColumn), QLocale().toString(when.date(), QLocale::ShortFormat) +
                                                     QLatin1Char(' ') +
                                                     QLocale().toString(when.time(), QLocale::ShortFormat));

    QCOMPARE(status.last().first().toString(), QStringLiteral("Work - 2 items     "));
    QVERIFY(view()->selectionModel()->selection().isEmpty());
    QCOMPARE(selected.last().first().toLongLong(), 0);
    QCOMPARE(m_list->shownCategoryId(), m_category);
}

void TestClipList::rowIcons_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("icon");
    QTest::newRow("text") << "Text" << QString() << int(ClipListModel::TextIcon);
    QTest::newRow("rich text") << "RTF" << QString() << int(ClipListModel::TextIcon);
    QTest::newRow("bitmap") << "Bitmap" << QString() << int(ClipListModel::BitmapIcon);
    QTest::newRow("metafile") << "Metafile" << QString() << int(ClipListModel::MetafileIcon);
    QTest::newRow("file list") << "Drop Files" << QString() << int(ClipListModel::DropFilesIcon);
    QTest::newRow("bitmap with blanks as address") << "Bitmap"
                                                   << "   " << int(ClipListModel::BitmapIcon);
    QTest::newRow("address wins over type") << "Bitmap"
                                            << "http://a.example" << int(ClipListModel::UrlIcon);
}

void TestClipList::rowIcons()
{
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(int, icon);
    addClip(m_category, QStringLiteral("clip"), type, url);
    show(m_category);
    QCOMPARE(model()->index(0, 0).data(ClipListModel::IconRole).toInt(), icon);
    QVERIFY(!model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

void TestClipList::emptyCategoryStatus()
{
    const qint64 empty = m_store->categories().insertCategory(0, QStringLiteral("Empty"));
    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);
    show(empty);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(status.last().first().toString(), QStringLiteral("Empty - 0 items     "));
}

void TestClipList::sortByEachColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // Rows (newest first as loaded): c, b, a. Each column orders them differently.
    QTest::newRow("name: a-z folded before '_'") << 0 << QStringList{"Alpha", "beta", "_gamma"};
    QTest::newRow("size as numbers") << 1 << QStringList{"beta", "_gamma", "Alpha"};
    QTest::newRow("date parsed") << 2 << QStringList{"_gamma", "Alpha", "beta"};
    QTest::newRow("window") << 3 << QStringList{"_gamma", "beta", "Alpha"};
    QTest::newRow("type") << 4 << QStringList{"Alpha", "_gamma", "beta"};
    QTest::newRow("url") << 5 << QStringList{"beta", "Alpha", "_gamma"};
    QTest::newRow("hotkey display text") << 6 << QStringList{"Alpha", "_gamma", "beta"};
    QTest::newRow("id column sorts as hotkey") << 7 << QStringList{"Alpha", "_gamma", "beta"};
}

void TestClipList::sortByEachColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    const auto date = [this](int year, int hour) {
        return m_dates.format(QDateTime(QDate(year, 1, 2), QTime(hour, 0)));
    };
    const qint64 a = addClip(m_category, QStringLiteral("Alpha"), QStringLiteral("Bitmap"),
                             QStringLiteral("http://m.example"), date(2024, 9), 900, QStringLiteral("zeta"));
    const qint64 b = addClip(m_category, QStringLiteral("beta"), QStringLiteral("Text"), QString(), date(2024, 21), 9,
                             QStringLiteral("Yak"));
    const qint64 c = addClip(m_category, QStringLiteral("_gamma"), QStringLiteral("RTF"),
                             QStringLiteral("http://z.example"), date(2023, 23), 80, QStringLiteral("x-ray"));
    const QList<std::pair<qint64, QString>> hotkeys{{a, "1A"}, {b, "F5"}, {c, "37"}};
    for (const auto &[id, keys] : hotkeys) {
        Clip clip = *m_store->clips().clip(id);
        clip.hotkeyChars = keys;
        m_store->clips().updateClipProperties(clip);
    }
    show(m_category);
    QCOMPARE(names(), (QStringList{"_gamma", "beta", "Alpha"}));

    // Sorting starts on the first column going up, so the first click on it turns the order round; another
    // column keeps the direction. Bring the state to "ascending on this column" either way.
    m_list->lstDetailsColumnClick(column);
    if (column == 0)
        m_list->lstDetailsColumnClick(column);
    QCOMPARE(names(), ascending);
    QCOMPARE(view()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    m_list->lstDetailsColumnClick(column);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(names(), ascending);
    QCOMPARE(view()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void TestClipList::dateSortAcrossTimesAndYears_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::newRow("morning before noon") << "01/05/2025 11:59:59 AM"
                                         << "01/05/2025 12:00:00 PM";
    QTest::newRow("half past midnight before one") << "01/05/2025 12:30:00 AM"
                                                   << "01/05/2025 1:00:00 AM";
    QTest::newRow("nine before ten in the evening") << "01/05/2025 9:00:00 PM"
                                                    << "01/05/2025 10:00:00 PM";
    QTest::newRow("afternoon before evening") << "01/05/2025 1:15:00 PM"
                                              << "01/05/2025 11:15:00 PM";
    QTest::newRow("new year's eve before new year") << "12/31/2024 11:00:00 PM"
                                                    << "01/01/2025 1:00:00 AM";
    QTest::newRow("year before month") << "02/01/2024 8:00:00 AM"
                                       << "01/15/2025 8:00:00 AM";
    QTest::newRow("two-digit day") << "01/09/2025 8:00:00 AM"
                                   << "01/10/2025 8:00:00 AM";
    QTest::newRow("unreadable date is earliest") << "yesterday"
                                                 << "01/01/1900 12:00:00 AM";
    QTest::newRow("seconds") << "03/03/2025 3:03:03 PM"
                             << "03/03/2025 3:03:04 PM";
}

void TestClipList::dateSortAcrossTimesAndYears()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    // Stored dates of a 12-hour locale, sorted by what they mean, not by their text.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    ClipListModel list;
    list.setDateFormats(ClipDateFormat(us), us);
    Clip first;
    first.id = 1;
    first.name = QStringLiteral("later");
    first.date = later;
    Clip second;
    second.id = 2;
    second.name = QStringLiteral("earlier");
    second.date = earlier;
    list.setClips({first, second});

    list.sortRows(ClipListModel::SortKey::Date, false);
    QCOMPARE(list.rowAt(0).storedDate, earlier);
    list.sortRows(ClipListModel::SortKey::Date, true);
    QCOMPARE(list.rowAt(0).storedDate, later);
}

void TestClipList::headerClicksFollowTheSortState()
{
    const auto date = [this](int day) {
        return m_dates.format(QDateTime(QDate(2024, 5, day), QTime(10, 0)));
    };
    addClip(m_category, QStringLiteral("middle"), QStringLiteral("Text"), {}, date(2), 500);
    addClip(m_category, QStringLiteral("oldest"), QStringLiteral("Text"), {}, date(1), 5);
    addClip(m_category, QStringLiteral("newest"), QStringLiteral("Text"), {}, date(3), 50);
    show(m_category);
    QHeaderView *header = view()->header();
    const auto clickHeader = [header](int section) {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };

    clickHeader(ClipListModel::DateColumn);
    QCOMPARE(names(), (QStringList{"oldest", "middle", "newest"}));
    clickHeader(ClipListModel::DateColumn);
    QCOMPARE(names(), (QStringList{"newest", "middle", "oldest"}));
    clickHeader(ClipListModel::SizeColumn);
    QCOMPARE(names(), (QStringList{"middle", "newest", "oldest"}));
    QCOMPARE(header->sortIndicatorSection(), int(ClipListModel::SizeColumn));

    // A new load shows the rows in stored order again.
    show(m_category);
    QCOMPARE(names(), (QStringList{"newest", "oldest", "middle"}));
}

void TestClipList::sortKeepsTheSelection()
{
    addClip(m_category, QStringLiteral("b"));
    const qint64 a = addClip(m_category, QStringLiteral("a"));
    addClip(m_category, QStringLiteral("c"));
    show(m_category);
    m_list->selectClip(a);
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    m_list->lstDetailsColumnClick(ClipListModel::NameColumn);
    m_list->lstDetailsColumnClick(ClipListModel::NameColumn);
    QCOMPARE(names(), (QStringList{"a", "b", "c"}));
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{a});
    QCOMPARE(m_list->currentClipId(), a);
    QCOMPARE(selected.count(), 0); // the same clip stays shown
}

void TestClipList::hotkeyItemsOnly()
{
    addClip(m_category, QStringLiteral("plain"));
    const qint64 keyed = addClip(m_category, QStringLiteral("keyed"));
    addClip(m_category, QStringLiteral("other"));
    Clip clip = *m_store->clips().clip(keyed);
    clip.hotkeyChars = QStringLiteral("F5");
    m_store->clips().updateClipProperties(clip);
    show(m_category);
    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);

    m_list->mnuHotkeyOnlyClick(true);
    QCOMPARE(names(), QStringList{"keyed"});
    QCOMPARE(status.last().first().toString(), QStringLiteral("Work - 1 items     "));
    // A captured clip has no hotkey, so it does not join a list of hotkey clips.
    m_list->insertClip(addClip(m_category, QStringLiteral("captured")));
    QCOMPARE(names(), QStringList{"keyed"});

    m_list->mnuHotkeyOnlyClick(false);
    QCOMPARE(names(), (QStringList{"captured", "other", "keyed", "plain"}));
}

void TestClipList::deleteMovesToTrash()
{
    QList<qint64> ids;
    for (const char *name : {"e", "d", "c", "b", "a"})
        ids.prepend(addClip(m_category, QString::fromLatin1(name)));
    show(m_category);
    QCOMPARE(names(), (QStringList{"a", "b", "c", "d", "e"}));
    selectRows({1, 2, 3});
    QSignalSpy deleted(m_list.get(), &ClipList::clipsDeleted);
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);

    m_list->mnuDeleteClick();

    QCOMPARE(names(), (QStringList{"a", "e"}));
    for (const qint64 id : {ids[1], ids[2], ids[3]}) {
        QCOMPARE(m_store->clips().clip(id)->categoryId, m_trash);
        QVERIFY(!m_store->clips().ReadBlob(id).isEmpty());
    }
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(status.last().first().toString(), QStringLiteral("Work - 2 items     "));
    // The row that followed the deleted ones is selected and shown.
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{ids[4]});
    QCOMPARE(selected.last().first().toLongLong(), ids[4]);
}

void TestClipList::deleteInTrashRemovesForGood()
{
    const qint64 older = addClip(m_trash, QStringLiteral("older"));
    const qint64 newer = addClip(m_trash, QStringLiteral("newer"));
    m_list->LoadClipList(m_trash, QStringLiteral("Trash"));
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);

    m_list->selectClip(newer);
    m_list->mnuDeleteClick();
    QVERIFY(!m_store->clips().clip(newer));
    QVERIFY(m_store->clips().ReadBlob(newer).isEmpty());
    QCOMPARE(names(), QStringList{"older"});
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{older});
    QCOMPARE(status.last().first().toString(), QStringLiteral("Trash - 1 items     "));

    m_list->mnuDeleteClick();
    QVERIFY(!m_store->clips().clip(older));
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(m_store->clips().clipCount(m_trash), 0);
    QCOMPARE(selected.last().first().toLongLong(), 0);
    QCOMPARE(status.last().first().toString(), QStringLiteral("Trash - 0 items     "));

    // Nothing selected: nothing happens.
    QSignalSpy deleted(m_list.get(), &ClipList::clipsDeleted);
    m_list->mnuDeleteClick();
    QCOMPARE(deleted.count(), 0);
}

void TestClipList::deleteLastRowSelectsFirst()
{
    addClip(m_category, QStringLiteral("c"));
    addClip(m_category, QStringLiteral("b"));
    const qint64 a = addClip(m_category, QStringLiteral("a"));
    show(m_category);
    selectRows({2});
    m_list->mnuDeleteClick();
    QCOMPARE(names(), (QStringList{"a", "b"}));
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{a});
}

void TestClipList::deleteKeyDeletesOnce()
{
    addClip(m_category, QStringLiteral("c"));
    addClip(m_category, QStringLiteral("b"));
    addClip(m_category, QStringLiteral("a"));
    show(m_category);
    selectRows({0});
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Delete);
    QCOMPARE(names(), (QStringList{"b", "c"}));
    QCOMPARE(m_store->clips().clipCount(m_trash), 1);
}

void TestClipList::commandEnabling_data()
{
    QTest::addColumn<QString>("type"); // empty: nothing selected
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("clipCommands");
    QTest::addColumn<bool>("textCommands");
    QTest::addColumn<bool>("launchUrl");
    QTest::newRow("no selection") << QString() << QString() << false << false << false;
    QTest::newRow("text clip") << "Text" << QString() << true << true << false;
    QTest::newRow("rich text with address") << "RTF"
                                            << "https://a.example" << true << true << true;
    QTest::newRow("file list") << "Drop Files" << QString() << true << true << false;
    QTest::newRow("bitmap") << "Bitmap" << QString() << true << false << false;
    QTest::newRow("metafile with address") << " Metafile "
                                           << "http://b.example" << true << false << true;
}

void TestClipList::commandEnabling()
{
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(bool, clipCommands);
    QFETCH(bool, textCommands);
    QFETCH(bool, launchUrl);
    // The items start as if no row were selected; the list sends changes only.
    QMap<Command, bool> states;
    connect(m_list.get(), &ClipList::commandEnabledChanged, this,
            [&states](Command command, bool enabled) { states[command] = enabled; });
    const bool textTarget =
        !type.isEmpty() && !type.contains(QLatin1String("Bitmap")) && !type.contains(QLatin1String("Metafile"));
    // Pass through the opposite kind of clip first, so that every item has to be set back.
    const qint64 other =
        addClip(m_category, QStringLiteral("other"), textTarget ? QStringLiteral("Bitmap") : QStringLiteral("Text"),
                QStringLiteral("http://other.example"));
    const qint64 id = addClip(m_category, QStringLiteral("clip"), type.isEmpty() ? QStringLiteral("Text") : type, url);
    show(m_category);
    m_list->selectClip(other);
    if (type.isEmpty())
        m_list->ClearListSelection();
    else
        m_list->selectClip(id);

    for (const Command command : {Command::ItemProperties, Command::Delete, Command::Copy, Command::Cut,
                                  Command::SaveAs, Command::SendClipByEmail, Command::Print, Command::PrintPreview,
                                  Command::PrintSelectedClips, Command::FilterSelectedClips}) {
        QVERIFY2(states.value(command, false) == clipCommands, qPrintable(QString::number(int(command))));
    }
    for (const Command command :
         {Command::MergeToNewClip, Command::MergeToFile, Command::ReformatClip, Command::FindWithinClip,
          Command::ReplaceWithinClip, Command::UpperCase, Command::LowerCase, Command::MixedCase, Command::ToggleCase,
          Command::SpellCheckClip}) {
        QVERIFY2(states.value(command, false) == textCommands, qPrintable(QString::number(int(command))));
    }
    QCOMPARE(states.value(Command::LaunchUrl, false), launchUrl);
    QCOMPARE(states.value(Command::ViewAsHtml, false), false); // no web pane here
    QCOMPARE(m_list->selectedUrl(), launchUrl ? url.trimmed() : QString());
}

void TestClipList::insertClipAtTop()
{
    addClip(m_category, QStringLiteral("old"));
    show(m_category);
    selectRows({0});
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    QSignalSpy status(m_list.get(), &ClipList::statusTextChanged);

    const qint64 id =
        addClip(m_category, QStringLiteral("  fresh  "), QStringLiteral("Bitmap"), QStringLiteral("http://x.example"));
    m_list->insertClip(id);

    QCOMPARE(names(), (QStringList{"fresh", "old"}));
    QCOMPARE(model()->index(0, 0).data(ClipListModel::IconRole).toInt(), int(ClipListModel::UrlIcon));
    QCOMPARE(model()->index(0, ClipListModel::HotkeyColumn).data().toString(), QString());
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{id});
    QCOMPARE(m_list->currentClipId(), id);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().first().toLongLong(), id);
    QCOMPARE(status.last().first().toString(), QStringLiteral("Work - 2 items     "));

    // The same clip again (a repeated notice) adds no second row.
    m_list->insertClip(id);
    QCOMPARE(model()->rowCount(), 2);
}

void TestClipList::insertClipOfAnotherCategoryIsIgnored()
{
    addClip(m_category, QStringLiteral("old"));
    show(m_category);
    m_list->insertClip(addClip(m_trash, QStringLiteral("elsewhere")));
    m_list->insertClip(987654);
    QCOMPARE(names(), QStringList{"old"});
}

void TestClipList::refreshClipRereadsTheRow()
{
    const qint64 id = addClip(m_category, QStringLiteral("before"));
    const qint64 other = addClip(m_category, QStringLiteral("other"));
    show(m_category);
    Clip clip = *m_store->clips().clip(id);
    clip.name = QStringLiteral("after");
    clip.hotkeyChars = QStringLiteral("1B");
    m_store->clips().updateClipProperties(clip);
    m_store->clips().setClipSize(id, 4321);
    m_list->refreshClip(id);
    QCOMPARE(model()->index(1, ClipListModel::NameColumn).data().toString(), QStringLiteral("after"));
    QCOMPARE(model()->index(1, ClipListModel::SizeColumn).data().toString(), QStringLiteral("4321"));
    QCOMPARE(model()->index(1, ClipListModel::HotkeyColumn).data().toString(), QStringLiteral("CTRL-ALT-B"));

    // A clip that left the category loses its row.
    m_store->clips().MoveClipToCategory(m_trash, other);
    m_list->refreshClip(other);
    QCOMPARE(names(), QStringList{"after"});
}

void TestClipList::dragDataListsSelectedIds()
{
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i)
        ids.prepend(addClip(m_category, QStringLiteral("clip %1").arg(i)));
    show(m_category);
    selectRows({2, 0});
    QCOMPARE(model()->mimeTypes(), QStringList{QStringLiteral("application/x-nimbrelle-clip-ids")});
    // The view hands over every selected cell, in any order; the data lists each clip once, in list order.
    QModelIndexList indexes = view()->selectionModel()->selectedIndexes();
    std::reverse(indexes.begin(), indexes.end());
    std::unique_ptr<QMimeData> mime(model()->mimeData(indexes));
    QVERIFY(mime);
    QCOMPARE(mime->data(QStringLiteral("application/x-nimbrelle-clip-ids")),
             QByteArray::number(ids[0]) + '\n' + QByteArray::number(ids[2]) + '\n');
    QCOMPARE(m_list->selectedClipIds(), (QList<qint64>{ids[0], ids[2]}));
    QVERIFY(model()->flags(model()->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(!model()->flags(model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model()->supportedDropActions(), Qt::IgnoreAction);
}

void TestClipList::newManualEntry()
{
    addClip(m_category, QStringLiteral("old"));
    show(m_category);
    QSignalSpy created(m_list.get(), &ClipList::manualEntryCreated);
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    m_list->mnuNewClick();

    QCOMPARE(created.count(), 1);
    const qint64 id = created.first().first().toLongLong();
    const std::optional<Clip> clip = m_store->clips().clip(id);
    QVERIFY(clip);
    QCOMPARE(clip->name, QStringLiteral("New Clip"));
    QCOMPARE(clip->type, QStringLiteral("Text"));
    QCOMPARE(clip->categoryId, m_category);
    QVERIFY(m_dates.parse(clip->date));
    QVERIFY(m_store->clips().ReadBlob(id).isEmpty());
    QCOMPARE(names(), (QStringList{"New Clip", "old"}));
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{id});
    QCOMPARE(selected.last().first().toLongLong(), id);

    // The top node lists no clips and takes none.
    show(0);
    m_list->mnuNewClick();
    QCOMPARE(created.count(), 1);
}

void TestClipList::linkCells()
{
    addClip(m_category, QStringLiteral("https://named.example/"), QStringLiteral("Text"),
            QStringLiteral("http://a.example"));
    addClip(m_category, QStringLiteral("plain words"), QStringLiteral("Text"), QStringLiteral("  "));
    show(m_category);
    const QModelIndex url = model()->index(1, ClipListModel::UrlColumn);
    QVERIFY(url.data(ClipListModel::LinkRole).toBool());
    QCOMPARE(url.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    QVERIFY(model()->index(1, ClipListModel::NameColumn).data(ClipListModel::LinkRole).toBool());
    QVERIFY(!model()->index(0, ClipListModel::UrlColumn).data(ClipListModel::LinkRole).toBool());
    QVERIFY(!model()->index(0, ClipListModel::NameColumn).data(ClipListModel::LinkRole).toBool());

    // URLColor is 0x00BBGGRR; DisableURLs turns links off.
    m_store->WriteSetting(QStringLiteral("URLColor"), QString::number(0x0080FF));
    m_settings->LoadSettings();
    QCOMPARE(url.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0x80, 0x00));
    m_store->WriteSetting(QStringLiteral("DisableURLs"), QStringLiteral("1"));
    m_settings->LoadSettings();
    QVERIFY(!url.data(ClipListModel::LinkRole).toBool());
    QVERIFY(!url.data(Qt::ForegroundRole).isValid());
}

void TestClipList::clickingAUrlCell()
{
    addClip(m_category, QStringLiteral("page"), QStringLiteral("Text"), QStringLiteral("https://click.example/x"));
    addClip(m_category, QStringLiteral("no address"));
    show(m_category);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy clicked(m_list.get(), &ClipList::urlClicked);

    const QRect urlCell = view()->visualRect(model()->index(1, ClipListModel::UrlColumn));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, urlCell.topLeft() + QPoint(8, urlCell.height() / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("https://click.example/x"));
    QCOMPARE(m_list->currentClipId(), model()->clipIdAt(1));

    // A click on a cell without an address opens nothing.
    const QRect nameCell = view()->visualRect(model()->index(0, ClipListModel::NameColumn));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, nameCell.center());
    QCOMPARE(clicked.count(), 1);
}

void TestClipList::enterFollowsDblClick_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("command"); // -1: none
    QTest::newRow("properties") << "1" << int(Command::ItemProperties);
    QTest::newRow("copy") << "2" << int(Command::Copy);
    QTest::newRow("nothing") << "0" << -1;
}

void TestClipList::enterFollowsDblClick()
{
    QFETCH(QString, setting);
    QFETCH(int, command);
    m_store->WriteSetting(QStringLiteral("DblClick"), setting);
    m_settings->LoadSettings();
    addClip(m_category, QStringLiteral("clip"));
    show(m_category);
    QSignalSpy requested(m_list.get(), &ClipList::commandRequested);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Return); // nothing selected yet
    QCOMPARE(requested.count(), 0);
    selectRows({0});
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(requested.count(), command < 0 ? 0 : 1);
    if (command >= 0)
        QCOMPARE(int(requested.first().first().value<Command>()), command);
}

void TestClipList::longListReadsRowsWhenShown()
{
    // More rows than one read brings in: every row still shows its own clip, sorted or not.
    QList<qint64> ids;
    {
        Transaction transaction = m_store->transaction();
        for (int i = 0; i < 700; ++i)
            ids.prepend(addClip(m_category, QStringLiteral("clip %1").arg(i, 3, 10, QLatin1Char('0')),
                                i % 2 ? QStringLiteral("Bitmap") : QStringLiteral("Text"), {},
                                m_dates.format(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addDays(700 - i))));
        transaction.commit();
    }
    const qint64 gone = ids[300];
    show(m_category);
    m_store->clips().deleteClip(gone); // removed behind the list's back before its row was read
    QCOMPARE(model()->rowCount(), 700);
    for (const int row : {699, 0, 128, 127, 450, 300}) {
        const QString expected =
            row == 300 ? QString() : QStringLiteral("clip %1").arg(699 - row, 3, 10, QLatin1Char('0'));
        QCOMPARE(model()->index(row, ClipListModel::NameColumn).data().toString(), expected);
        QCOMPARE(model()->index(row, ClipListModel::IdColumn).data().toString(), QString::number(ids[row]));
    }
    m_list->selectClip(ids[600]);
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{ids[600]});

    // The dates run against the ids: oldest first is the order the clips were added in reverse.
    m_list->lstDetailsColumnClick(ClipListModel::DateColumn);
    QCOMPARE(model()->index(0, ClipListModel::NameColumn).data().toString(), QString()); // the unreadable row
    QCOMPARE(model()->index(1, ClipListModel::NameColumn).data().toString(), QStringLiteral("clip 699"));
    QCOMPARE(model()->index(699, ClipListModel::NameColumn).data().toString(), QStringLiteral("clip 000"));
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{ids[600]});
    m_list->lstDetailsColumnClick(ClipListModel::TypeColumn);
    QCOMPARE(model()->index(1, ClipListModel::TypeColumn).data().toString(), QStringLiteral("Bitmap"));
    QCOMPARE(model()->index(699, ClipListModel::TypeColumn).data().toString(), QStringLiteral("Text"));
}

void TestClipList::capturedRowsAreLetGoOnceOutOfView()
{
    // A list left open for hours of captures: memory must not grow by a whole read row per clip.
    show(m_category);
    const int captures = 2 * ClipListModel::kMaxReadRows + 300;
    QList<qint64> ids;
    {
        Transaction transaction = m_store->transaction();
        for (int i = 0; i < captures; ++i)
            ids.append(addClip(m_category, QStringLiteral("clip %1").arg(i, 5, 10, QLatin1Char('0'))));
        transaction.commit();
    }
    for (const qint64 id : std::as_const(ids))
        m_list->insertClip(id);
    QCOMPARE(model()->rowCount(), captures);
    QVERIFY2(model()->readRowCount() <= ClipListModel::kMaxReadRows,
             qPrintable(QString::number(model()->readRowCount())));

    // Rows let go are read again when looked at, each still its own clip.
    for (int row = 0; row < captures; ++row) {
        const QModelIndex name = model()->index(row, ClipListModel::NameColumn);
        QCOMPARE(name.data().toString(), QStringLiteral("clip %1").arg(captures - 1 - row, 5, 10, QLatin1Char('0')));
        QCOMPARE(model()->index(row, ClipListModel::IdColumn).data().toString(),
                 QString::number(ids[captures - 1 - row]));
    }
    QVERIFY(model()->readRowCount() <= ClipListModel::kMaxReadRows + 128);
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{ids.last()});

    // A sort reads every row again; the next capture lets most of them go. Name is the sort column at first,
    // so the first click sorts it descending and the second ascending.
    m_list->lstDetailsColumnClick(ClipListModel::NameColumn);
    m_list->lstDetailsColumnClick(ClipListModel::NameColumn);
    QCOMPARE(model()->index(0, ClipListModel::NameColumn).data().toString(), QStringLiteral("clip 00000"));
    QCOMPARE(model()->index(captures - 1, ClipListModel::NameColumn).data().toString(),
             QStringLiteral("clip %1").arg(captures - 1, 5, 10, QLatin1Char('0')));
    m_list->insertClip(addClip(m_category, QStringLiteral("latest")));
    QVERIFY(model()->readRowCount() <= ClipListModel::kMaxReadRows);
    QCOMPARE(model()->index(0, ClipListModel::NameColumn).data().toString(), QStringLiteral("latest"));
    QCOMPARE(model()->index(captures / 2, ClipListModel::NameColumn).data().toString(),
             QStringLiteral("clip %1").arg(captures / 2 - 1, 5, 10, QLatin1Char('0')));
}

void TestClipList::refreshShowsTheFirstClip()
{
    addClip(m_category, QStringLiteral("older"));
    show(m_category);
    const qint64 newer = addClip(m_category, QStringLiteral("newer"));
    // The main window rebuilds the tree, which selects the category again.
    connect(m_list.get(), &ClipList::refreshRequested, this, [this] { show(m_category); });
    QSignalSpy selected(m_list.get(), &ClipList::clipSelected);
    m_list->mnuRefreshClick();
    QCOMPARE(names(), (QStringList{"newer", "older"}));
    QCOMPARE(m_list->selectedClipIds(), QList<qint64>{newer});
    QCOMPARE(selected.last().first().toLongLong(), newer);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestClipList)
#include "tst_cliplist.moc"
