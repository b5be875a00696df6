#include "views/SpellChecker.h"

#include <hunspell.hxx>

#include "platform/AsyncTask.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace nim {

namespace {

/// Hunspell keeps a shared table that its constructor and destructor count without a lock, so dictionaries
/// are made and freed one at a time.
std::mutex &hunspellLifetime()
{
    static std::mutex lock;
    return lock;
}

void freeHunspell(Hunspell *hunspell)
{
    const std::lock_guard<std::mutex> lock(hunspellLifetime());
    delete hunspell;
}

} // namespace

SpellChecker::SpellChecker(QObject *parent)
    : QObject(parent)
{}

SpellChecker::~SpellChecker()
{
    // The load uses the shared table too: it ends before the checker does.
    m_loading.waitForFinished();
}

QString SpellChecker::dictionaryFor(const QString &folder, const QString &localeName)
{
    const QDir dir(folder);
    const auto exists = [&dir](const QString &name) {
        return dir.exists(name + QLatin1String(".aff")) && dir.exists(name + QLatin1String(".dic"));
    };
    if (!localeName.isEmpty() && exists(localeName))
        return dir.filePath(localeName);
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    if (!language.isEmpty() && language != QLatin1String("C")) {
        const QStringList same = dir.entryList({language + QLatin1String("_*.aff")}, QDir::Files, QDir::Name);
        for (const QString &file : same) {
            const QString name = QFileInfo(file).completeBaseName();
            if (exists(name))
                return dir.filePath(name);
        }
    }
    if (exists(QStringLiteral("en_US")))
        return dir.filePath(QStringLiteral("en_US"));
    return QString();
}

void SpellChecker::loadInBackground(const QString &dictionary)
{
    if (dictionary.isEmpty() || m_loadPending || m_hunspell)
        return;
    const QByteArray aff = QFile::encodeName(dictionary + QLatin1String(".aff"));
    const QByteArray dic = QFile::encodeName(dictionary + QLatin1String(".dic"));
    m_loadPending = true;
    m_loading = runInBackground(
        this,
        [aff, dic] {
            Hunspell *loaded = nullptr;
            {
                const std::lock_guard<std::mutex> lock(hunspellLifetime());
                loaded = new Hunspell(aff.constData(), dic.constData());
            }
            return SharedHunspell(loaded, freeHunspell);
        },
        &SpellChecker::adoptLoaded);
}

bool SpellChecker::waitUntilReady()
{
    if (m_loadPending) {
        m_loading.waitForFinished();
        adoptLoaded(m_loading.resultCount() > 0 ? m_loading.result() : nullptr);
    }
    return isReady();
}

void SpellChecker::adoptLoaded(const SharedHunspell &loaded)
{
    // The dictionary arrives once from the load and may have been taken over already by waitUntilReady().
    if (!m_loadPending)
        return;
    m_loadPending = false;
    // The load's own copy goes with it, so that a dictionary given up below is freed at once.
    m_loading = QFuture<SharedHunspell>();
    m_hunspell = loaded;
    if (!m_hunspell)
        return;
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    m_utf8 = encoding.isEmpty() || encoding == QLatin1String("UTF-8");
    if (!m_utf8) {
        m_encoder = QStringEncoder(encoding.toLatin1().constData());
        m_decoder = QStringDecoder(encoding.toLatin1().constData());
        if (!m_encoder.isValid() || !m_decoder.isValid()) {
            // A dictionary in an encoding Qt cannot convert is of no use.
            m_hunspell.reset();
            return;
        }
    }
    m_cache.clear();
    addPersonalWords();
    emit ready();
}

void SpellChecker::setPersonalWordsFile(const QString &path)
{
    if (path == m_wordsFile)
        return;
    m_wordsFile = path;
    if (m_hunspell) {
        addPersonalWords();
        emit ignoredChanged();
    }
}

void SpellChecker::addPersonalWords()
{
    QFile file(m_wordsFile);
    if (m_wordsFile.isEmpty() || !m_hunspell || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList words = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QString trimmed = word.trimmed();
        if (!trimmed.isEmpty())
            m_hunspell->add(encode(trimmed));
    }
    m_cache.clear();
}

bool SpellChecker::addWord(const QString &word)
{
    if (word.isEmpty())
        return true;
    if (m_hunspell)
        m_hunspell->add(encode(word));
    m_cache.insert(word, true);
    emit ignoredChanged();
    if (m_wordsFile.isEmpty())
        return true;
    QFile file(m_wordsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    return file.write(word.toUtf8() + '\n') > 0;
}

std::string SpellChecker::encode(const QString &word)
{
    if (m_utf8)
        return word.toStdString();
    const QByteArray bytes = m_encoder.encode(word);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString SpellChecker::decode(const std::string &bytes)
{
    if (m_utf8)
        return QString::fromStdString(bytes);
    return m_decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool SpellChecker::isCorrect(const QString &word)
{
    if (!m_hunspell || word.isEmpty())
        return true;
    const auto cached = m_cache.constFind(word);
    if (cached != m_cache.cend())
        return cached.value();
    QString plain = word;
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    const bool correct = m_ignored.contains(word) || m_hunspell->spell(encode(plain));
    m_cache.insert(word, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString &word)
{
    QStringList list;
    if (!m_hunspell)
        return list;
    for (const std::string &suggestion : m_hunspell->suggest(encode(word)))
        list.append(decode(suggestion));
    return list;
}

void SpellChecker::ignore(const QString &word)
{
    m_ignored.insert(word);
    m_cache.insert(word, true);
    emit ignoredChanged();
}

QList<SpellChecker::WordRange> SpellChecker::words(const QString &text)
{
    QList<WordRange> ranges;
    const auto isApostrophe = [](QChar c) {
        return c == QLatin1Char('\'') || c == QChar(0x2019);
    };
    const int size = int(text.size());
    int chunkStart = 0;
    while (chunkStart < size) {
        while (chunkStart < size && text.at(chunkStart).isSpace())
            ++chunkStart;
        int chunkEnd = chunkStart;
        while (chunkEnd < size && !text.at(chunkEnd).isSpace())
            ++chunkEnd;
        // Web and mail addresses are no words.
        const QStringView chunk = QStringView(text).mid(chunkStart, chunkEnd - chunkStart);
        if (chunk.contains(QLatin1String("://")) || chunk.contains(QLatin1Char('@'))) {
            chunkStart = chunkEnd;
            continue;
        }
        int i = chunkStart;
        while (i < chunkEnd) {
            if (!text.at(i).isLetterOrNumber()) {
                ++i;
                continue;
            }
            const int start = i;
            bool digit = false;
            while (i < chunkEnd) {
                const QChar c = text.at(i);
                if (c.isLetterOrNumber() || c.isMark()) {
                    digit = digit || c.isDigit();
                    ++i;
                } else if (isApostrophe(c) && i + 1 < chunkEnd && text.at(i + 1).isLetter()) {
                    ++i;
                } else {
                    break;
                }
            }
            if (!digit)
                ranges.append({start, i - start});
        }
        chunkStart = chunkEnd;
    }
    return ranges;
}

SpellHighlighter::SpellHighlighter(SpellChecker &checker, QTextDocument *document)
    : QSyntaxHighlighter(document)
    , m_checker(&checker)
{
    m_misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    m_misspelt.setUnderlineColor(Qt::red);
    connect(&checker, &SpellChecker::ready, this, &QSyntaxHighlighter::rehighlight);
    connect(&checker, &SpellChecker::ignoredChanged, this, &QSyntaxHighlighter::rehighlight);
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!m_checker || !m_checker->isReady())
        return;
    for (const SpellChecker::WordRange &word : SpellChecker::words(text)) {
        if (!m_checker->isCorrect(text.mid(word.start, word.length)))
            setFormat(word.start, word.length, m_misspelt);
    }
}

} // namespace nim
