#include "TestPane.h"

#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/StoreFixture.h"
#include "tools/ClipExport.h"
#include "tools/ClipOutput.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;
using namespace nim::test;

namespace {

QByteArray richText(const QString &text)
{
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.setText(text);
    return buffer.serialize();
}

qint64 addClip(ClipStore &store, const QString &name, const QString &type, const QByteArray &content)
{
    Clip clip;
    clip.categoryId = 1;
    clip.name = name;
    clip.type = type;
    return store.clips().insertClipWithContent(clip, content);
}

/// Rows whose cells hold what user data may hold: markup, quotes, tabs, line breaks, addresses of every kind.
ExportList hostileList()
{
    ExportList list;
    list.captions = {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date"),   QStringLiteral("Window"),
                     QStringLiteral("Type"), QStringLiteral("URL"),  QStringLiteral("Hotkey"), QString()};
    list.widths = {150, 50, 120, 200, 60, 200, 60, 0};
    const auto add = [&list](QStringList cells) {
        list.rows.append({cells, 8});
    };
    add({QStringLiteral("<script>alert(1)</script>"), QStringLiteral("10"), QStringLiteral("1/2/2024 3:04:05 PM"),
         QStringLiteral("Tab\there"), QStringLiteral("Text"), QStringLiteral("javascript:alert(2)"), QString(),
         QStringLiteral("1")});
    add({QStringLiteral("say \"hi\", friend"), QStringLiteral("20"), QString(), QStringLiteral("two\r\nlines"),
         QStringLiteral("RTF"), QStringLiteral("https://example.com/a?b=1&c=<x>"), QStringLiteral("Ctrl+1"),
         QStringLiteral("2")});
    add({QStringLiteral("<img src=x onerror=alert(3)>"), QStringLiteral("30"), QString(), QString(),
         QStringLiteral("Text"), QStringLiteral("mailto:someone@example.com"), QString(), QStringLiteral("3")});
    add({QStringLiteral("plain"), QStringLiteral("40"), QString(), QString(), QStringLiteral("Text"),
         QStringLiteral("\" onmouseover=\"alert(4)"), QString(), QStringLiteral("4")});
    return list;
}

/// Runs a Python script with `path` as its argument and returns what it prints, parsed as JSON.
QJsonDocument python(const char *script, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace

class TestClipOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void csvReadsBackInAPythonCsvReader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        const ExportList list = hostileList();
        QString error;
        QVERIFY(ClipExport::writeFile(path, ClipExport::toCsv(list), &error));
        const QJsonDocument rows = python(R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-16', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter='\t'))))
)",
                                          path);
        QVERIFY(rows.isArray());
        QCOMPARE(rows.array().size(), list.rows.size());
        for (qsizetype r = 0; r < list.rows.size(); ++r) {
            const QJsonArray cells = rows.array().at(r).toArray();
            QCOMPARE(cells.size(), ExportList::kColumns);
            for (int c = 0; c < ExportList::kColumns; ++c)
                QCOMPARE(cells.at(c).toString(), list.rows[r].cells[c]);
        }
    }

    void htmlShowsClipDataAsTextAndLinksOnlySafeAddresses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.htm"));
        QVERIFY(
            ClipExport::writeFile(path, ClipExport::toHtml(hostileList(), true, QColor(0x12, 0xab, 0xef)), nullptr));
        const QJsonDocument page = python(R"(
import json, sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags, self.links, self.texts, self.handlers = [], [], [], []
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        for name, value in attrs:
            if name.startswith('on'):
                self.handlers.append(name)
            if tag == 'a' and name == 'href':
                self.links.append(value)
    def handle_data(self, data):
        self.texts.append(data)
p = P()
p.feed(open(sys.argv[1], encoding='utf-8-sig').read())
print(json.dumps({'tags': sorted(set(p.tags)), 'links': p.links, 'texts': p.texts, 'handlers': p.handlers}))
)",
                                          path);
        QVERIFY(page.isObject());
        const QJsonObject result = page.object();
        QStringList tags;
        for (const QJsonValue &tag : result.value(QStringLiteral("tags")).toArray())
            tags.append(tag.toString());
        QCOMPARE(tags, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("br"), QStringLiteral("p"),
                                    QStringLiteral("table"), QStringLiteral("td"), QStringLiteral("tr")}));
        QCOMPARE(result.value(QStringLiteral("handlers")).toArray().size(), 0);
        const QJsonArray links = result.value(QStringLiteral("links")).toArray();
        QCOMPARE(links.size(), 2);
        QVERIFY(links.at(0).toString().startsWith(QStringLiteral("https://example.com/a?b=1&c=")));
        QCOMPARE(links.at(1).toString(), QStringLiteral("mailto:someone@example.com"));
        QStringList texts;
        for (const QJsonValue &text : result.value(QStringLiteral("texts")).toArray())
            texts.append(text.toString());
        QVERIFY(texts.contains(QStringLiteral("<script>alert(1)</script>")));
        QVERIFY(texts.contains(QStringLiteral("<img src=x onerror=alert(3)>")));
        QVERIFY(texts.contains(QStringLiteral("javascript:alert(2)")));
        QVERIFY(texts.contains(QStringLiteral("someone@example.com")));
        QVERIFY(QFile(path).open(QIODevice::ReadOnly));
        QVERIFY(ClipExport::toHtml(hostileList(), true, QColor(0x12, 0xab, 0xef)).contains("BGCOLOR=\"#12ABEF\""));
        // With links off an address is text too.
        QVERIFY(!ClipExport::toHtml(hostileList(), false, Qt::gray).contains("<A HREF"));
    }

    void textListing()
    {
        ExportList list = hostileList();
        list.rows.resize(2);
        const QByteArray bytes = ClipExport::toText(list);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], QStringLiteral("8,2"));
        QCOMPARE(lines[1], QStringLiteral("cw 0,150"));
        QCOMPARE(lines[8], QStringLiteral("cw 7,0"));
        QCOMPARE(lines[9], QStringLiteral("0,0,8,alert(1)"));
        QVERIFY(lines.contains(QStringLiteral("3,0,-1,Tab\there")));
        QVERIFY(lines.contains(QStringLiteral("3,1,-1,two\t\blines")));
        QVERIFY(!lines.contains(QStringLiteral("2,1,-1,"))); // empty cells have no line

        QCOMPARE(ClipExport::listingCellText(QStringLiteral("a<br>b<Z>hidden</Z>c<b>d</b>")),
                 QStringLiteral("a\t\bbcd"));
        ExportList empty = hostileList();
        empty.rows.clear();
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(ClipExport::toText(empty).constData() + 2))
                     .count(QStringLiteral("\r\n")),
                 9);
    }

    void formatByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("txt") << QStringLiteral("a.TXT") << int(ClipExport::Format::Text);
        QTest::newRow("csv") << QStringLiteral("a.csv") << int(ClipExport::Format::Csv);
        QTest::newRow("htm") << QStringLiteral("a.Htm") << int(ClipExport::Format::Html);
        QTest::newRow("html") << QStringLiteral("a.html") << int(ClipExport::Format::Html);
        QTest::newRow("doc") << QStringLiteral("a.doc") << int(ClipExport::Format::None);
        QTest::newRow("none") << QStringLiteral("a") << int(ClipExport::Format::None);
    }

    void formatByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(ClipExport::formatOf(name)), format);
    }

    void exportWritesByExtensionAndNothingForEmptyOrUnknown()
    {
        StoreFixture fixture;
        TestPane pane;
        QTemporaryDir dir;
        QString answer;
        ExportList list;
        QStringList errors;
        ClipOutput::Hooks hooks;
        hooks.askFileName = [&answer](const QStringList &) {
            return answer;
        };
        hooks.listRows = [&list] {
            return list;
        };
        hooks.error = [&errors](const QString &message) {
            errors.append(message);
        };
        ClipOutput output(pane, fixture.store(), fixture.settings, hooks);

        for (const char *name : {"empty.csv", "empty.htm", "empty.txt", "rows.doc"}) {
            answer = dir.filePath(QLatin1String(name));
            list = hostileList();
            if (QByteArray(name).startsWith("empty"))
                list.rows.clear();
            output.exportList();
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("empty.txt")});
        QVERIFY(errors.isEmpty());
    }

    void failedWriteLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder that is a file") << QStringLiteral("file/list.htm");
        QTest::newRow("folder that does not exist") << QStringLiteral("missing/folder/list.htm");
        QTest::newRow("name of a folder") << QStringLiteral("folder");
        QTest::newRow("folder without write permission") << QStringLiteral("locked/list.htm");
    }

    void failedWriteLeavesNothingHalfWritten()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        const auto everything = [&dir] {
            QStringList paths;
            QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                paths.append(it.next());
            paths.sort();
            return paths;
        };
        const QStringList before = everything();

        const QString path = dir.filePath(target);
        QString error;
        const bool written = ClipExport::writeFile(path, QByteArray(1 << 20, 'x'), &error);
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (written && target.startsWith(QLatin1String("locked")))
            QSKIP("running as a user who may write anywhere (root)");
        QVERIFY(!written);
        QVERIFY(error.contains(path));
        QCOMPARE(everything(), before);
    }

    void mergeJoinsTextClipsInListOrder()
    {
        StoreFixture fixture;
        TestPane pane;
        ClipStore &store = fixture.store();
        const qint64 first =
            addClip(store, QStringLiteral("a"), QStringLiteral("Text"), richText(QStringLiteral("First")));
        const qint64 picture = addClip(store, QStringLiteral("p"), QStringLiteral("Bitmap"), QByteArray("BMxx"));
        const qint64 second = addClip(store, QStringLiteral("b"), QStringLiteral("Text"), QByteArray("Second\nline"));
        Clip empty;
        empty.categoryId = 1;
        empty.type = QStringLiteral("Text");
        const qint64 noContent = store.clips().insertClip(empty);

        qint64 storedSize = -1;
        QByteArray storedContent;
        TextBuffer editCache;
        ClipOutput::Hooks hooks;
        hooks.editCache = [&editCache]() -> TextBuffer & {
            return editCache;
        };
        hooks.storeMerged = [&](qint64 size) {
            storedSize = size;
            storedContent = editCache.serialize();
        };
        ClipOutput output(pane, store, fixture.settings, hooks);
        output.mergeToClip({first, picture, second, noContent});
        const QString expected = QStringLiteral("\r\nFirst\r\nSecond\nline\r\n");
        QCOMPARE(storedSize, expected.size());
        QCOMPARE(TextBuffer::plainTextOf(storedContent), QStringLiteral("\nFirst\nSecond\nline\n"));
        QCOMPARE(editCache.mode(), TextBuffer::Mode::Rich);
        QCOMPARE(pane.clipTabShown, 1);

        // Nothing selected: nothing happens.
        storedSize = -1;
        output.mergeToClip({});
        QCOMPARE(storedSize, -1);
    }

    void mergeAndSaveWriteByExtension()
    {
        StoreFixture fixture;
        TestPane pane;
        QTemporaryDir dir;
        ClipStore &store = fixture.store();
        const qint64 text =
            addClip(store, QStringLiteral("a"), QStringLiteral("Text"), richText(QStringLiteral("Hello")));
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bmp;
        {
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "BMP");
        }
        const qint64 picture = addClip(store, QStringLiteral("p"), QStringLiteral("Bitmap"), bmp);
        QString answer;
        int asked = 0;
        qint64 shown = 0;
        ClipOutput::Hooks hooks;
        hooks.askFileName = [&](const QStringList &) {
            ++asked;
            return answer;
        };
        hooks.shownClipId = [&shown] {
            return shown;
        };
        ClipOutput output(pane, store, fixture.settings, hooks);
        const auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        answer = dir.filePath(QStringLiteral("merged.rtf"));
        output.mergeToFile({text});
        QVERIFY(read(answer).startsWith("{\\rtf"));
        answer = dir.filePath(QStringLiteral("merged.txt"));
        output.mergeToFile({text});
        QCOMPARE(read(answer), QByteArray("\r\nHello\r\n"));

        pane.page = ClipPane::Page::Text;
        pane.textEditor().setPlainText(QStringLiteral("edited, not saved"));
        answer = dir.filePath(QStringLiteral("clip.TXT"));
        output.saveAs();
        QCOMPARE(read(answer), QByteArray("edited, not saved\r\n"));

        pane.page = ClipPane::Page::Picture;
        pane.picture = image;
        shown = picture;
        answer = dir.filePath(QStringLiteral("picture.jpg"));
        output.saveAs();
        QVERIFY(read(answer).startsWith("\xFF\xD8\xFF"));
        answer = dir.filePath(QStringLiteral("picture.png"));
        output.saveAs();
        QCOMPARE(read(answer), bmp);

        pane.page = ClipPane::Page::Comments;
        const int before = asked;
        output.saveAs();
        QCOMPARE(asked, before);
    }
};

QTEST_MAIN(TestClipOutput)
#include "tst_clipoutput.moc"
