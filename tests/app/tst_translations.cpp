#include "app/CommandTable.h"
#include "app/TfrmMain.h"
#include "app/Translations.h"
#include "capture/RegexReplace.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/RtfReader.h"
#include "support/FakeMessageBoxes.h"
#include "views/WelcomeClip.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

using namespace nim;

namespace {

/// The (context, source text) pairs of a .ts file.
QSet<QPair<QString, QString>> messagesOf(const QString &tsFile)
{
    QSet<QPair<QString, QString>> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // <name> appears only at the start of a <context>.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            messages.insert({context, xml.readElementText()});
    }
    return messages;
}

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

/// Every message of a translation, with its translation.
QList<Message> translationsOf(const QString &tsFile)
{
    QList<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            messages.append({context, xml.readElementText(), {}, false});
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.last().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

/// The placeholders (%1, %L2) and accelerator marks of a text, sorted; "&&" is a plain ampersand.
QStringList markersOf(const QString &text)
{
    QStringList markers;
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        markers.append(match.captured());
    // Entities of rich text (&mdash;) are no accelerators.
    static const QRegularExpression accelerator(QStringLiteral("&(?![&#a-zA-Z]+;)"));
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    markers.append(QString(plain.count(accelerator), QLatin1Char('&')));
    markers.append(QString(text.count(QLatin1Char('|')), QLatin1Char('|')));
    markers.append(QString(text.count(QLatin1Char('\n')), QLatin1Char('n')));
    markers.sort();
    return markers;
}

/// Takes out the program's translators, so that each test starts from the English texts.
void removeTranslations()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

/// Every caption and menu title of the main menu, in the table's own English.
QStringList mainMenuTexts()
{
    QStringList texts;
    for (const CommandItem &item : commandItems()) {
        if (item.place != CommandPlace::MainMenu)
            continue;
        for (const QByteArray &title : QByteArray(item.submenu).split('/')) {
            if (!texts.contains(QString::fromUtf8(title)))
                texts.append(QString::fromUtf8(title));
        }
        if (item.caption)
            texts.append(QString::fromUtf8(item.caption));
    }
    return texts;
}

} // namespace

/// The texts reach translators (lupdate finds them) and the user (the translator for the locale is loaded).
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void templateHoldsEveryMainMenuText_data();
    void templateHoldsEveryMainMenuText();
    void translationForTheLocaleIsShown();
    void germanTranslationIsShown();
    void cleanup() { removeTranslations(); }

private:
    QTemporaryDir m_dir;
};

void TestTranslations::templateHoldsEveryMainMenuText_data()
{
    QTest::addColumn<QString>("tsFile");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("committed") << QStringLiteral(NIM_SOURCE_DIR "/translations/nimbrelle.ts") << false;
    QTest::newRow("lupdate now") << m_dir.filePath(QStringLiteral("fresh.ts")) << true;
}

void TestTranslations::templateHoldsEveryMainMenuText()
{
    QFETCH(QString, tsFile);
    QFETCH(bool, fresh);
    if (fresh) {
        const QString lupdate = QStringLiteral(NIM_LUPDATE);
        if (lupdate.isEmpty())
            QSKIP("lupdate is not installed (qt6-l10n-tools)");
        QProcess run;
        run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                            QStringLiteral(NIM_SOURCE_DIR "/src"), QStringLiteral("-ts"), tsFile});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
    }
    const QSet<QPair<QString, QString>> messages = messagesOf(tsFile);
    QVERIFY2(!messages.isEmpty(), qPrintable(tsFile));
    const QStringList texts = mainMenuTexts();
    QVERIFY(texts.size() > 60);
    for (const QString &text : texts)
        QVERIFY2(messages.contains({QString::fromLatin1(kCommandContext), text}), qPrintable(text));
}

void TestTranslations::translationForTheLocaleIsShown()
{
    const QString lrelease = QStringLiteral(NIM_LRELEASE);
    if (lrelease.isEmpty())
        QSKIP("lrelease is not installed (qt6-l10n-tools)");
    // A small German translation of two menu titles and a hint, compiled as the build compiles real ones.
    const QString ts = m_dir.filePath(QStringLiteral("nimbrelle_de.ts"));
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>Commands</name>
<message><source>&amp;File</source><translation>&amp;Datei</translation></message>
<message><source>&amp;Find</source><translation>&amp;Suchen</translation></message>
<message><source>New Category|Create a new category</source><translation>Neue Kategorie|Eine neue Kategorie anlegen</translation></message>
</context>
<context><name>nim::TfrmMain</name>
<message><source>Press F1 for Help</source><translation>F1 drücken für Hilfe</translation></message>
</context>
</TS>
)");
    file.close();
    QProcess run;
    run.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                         m_dir.filePath(QStringLiteral("nimbrelle_de.qm"))});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);

    // No translation for French: nothing is installed and the texts stay English.
    QVERIFY(!installTranslations(*QCoreApplication::instance(), QLocale(QLocale::French), m_dir.path()));
    QVERIFY(
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany), m_dir.path()));

    FakeMessageBoxes boxes;
    FakePlatform platform;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    TfrmMain window(std::make_unique<Session>(platform, userSettings, secrets));
    QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
    QCOMPARE(window.menuBar()->actions().at(1)->text(), QStringLiteral("&Edit")); // not translated here
    const QList<QAction *> editItems = window.menuBar()->actions().at(1)->menu()->actions();
    const bool findTranslated = std::any_of(editItems.begin(), editItems.end(), [](QAction *item) {
        return item->menu() && item->text() == QStringLiteral("&Suchen");
    });
    QVERIFY(findTranslated);
    auto *newCategory = window.findChild<QAction *>(QStringLiteral("mnuNewCat"));
    QCOMPARE(newCategory->toolTip(), QStringLiteral("Neue Kategorie"));
    QCOMPARE(newCategory->statusTip(), QStringLiteral("Eine neue Kategorie anlegen"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
}

void TestTranslations::germanTranslationIsShown()
{
    const QString lrelease = QStringLiteral(NIM_LRELEASE);
    if (lrelease.isEmpty())
        QSKIP("lrelease is not installed (qt6-l10n-tools)");
    // The program's own German translation, compiled as the build compiles it.
    const QString ts = QStringLiteral(NIM_SOURCE_DIR "/translations/nimbrelle_de.ts");
    const QList<Message> messages = translationsOf(ts);
    QVERIFY2(messages.size() > 300, qPrintable(ts));
    QTemporaryDir folder;
    QProcess run;
    run.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                         folder.filePath(QStringLiteral("nimbrelle_de.qm"))});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")), folder.path()));

    // Every message is translated, reaches the program as written, and keeps the placeholders, accelerators,
    // short|long parts and line breaks of its source.
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(where));
        QCOMPARE(QCoreApplication::translate(message.context.toUtf8().constData(), message.source.toUtf8().constData()),
                 message.translation);
        QVERIFY2(markersOf(message.translation) == markersOf(message.source), qPrintable(where));
    }
    QCOMPARE(QCoreApplication::translate("nim::TfrmMain", "Capturing into %1").arg(QStringLiteral("Notizen")),
             QStringLiteral("Aufzeichnung in Notizen"));
    // Texts made below the dialogs reach the user in the same language: a capture rule's pattern that fails
    // (the capture reports errorMessage()), rich text that does not parse, the clip that greets a new user.
    QCOMPARE(errorMessage(RegexError(QStringLiteral("(a"), QStringLiteral("missing closing parenthesis"), 2)),
             QStringLiteral("Ungültiger regulärer Ausdruck „(a“: missing closing parenthesis an Position 2"));
    QString notRtf;
    QTextDocument document;
    QVERIFY(!RtfReader::read("plain text", document, &notRtf));
    QCOMPARE(notRtf, QStringLiteral("Die Daten sind kein formatierter Text (RTF)."));
    QCOMPARE(WelcomeClip::name(), QStringLiteral("Willkommen bei Nimbrelle"));

    FakeMessageBoxes boxes;
    FakePlatform platform;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    TfrmMain window(std::make_unique<Session>(platform, userSettings, secrets));
    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, QStringList({QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ansicht"),
                                  QStringLiteral("&Kategorien"), QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}));
    auto *newCategory = window.findChild<QAction *>(QStringLiteral("mnuNewCat"));
    QCOMPARE(newCategory->text(), QStringLiteral("&Neue Kategorie"));
    QCOMPARE(newCategory->toolTip(), QStringLiteral("Neue Kategorie"));
    QCOMPARE(newCategory->statusTip(), QStringLiteral("Eine neue Kategorie anlegen"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuExit"))->text(), QStringLiteral("&Beenden"));

    // No two items of a menu (the main menu, its submenus and the popups) share an accelerator key.
    const QList<QMenu *> menus = window.findChildren<QMenu *>();
    QVERIFY(menus.size() > 6);
    for (const QMenu *menu : menus) {
        QHash<QKeySequence, QString> taken;
        for (const QAction *item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty())
                continue;
            QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + QStringLiteral(" / ") + item->text()));
            taken.insert(key, item->text());
        }
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
