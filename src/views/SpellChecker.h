#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringEncoder>
#include <QSyntaxHighlighter>

#include <memory>

class Hunspell;

namespace nim {

/// Spelling through Hunspell with a system dictionary, loaded in the background so that start-up does not
/// wait for it. Answers are cached per word; words ignored for the session count as correct.
class SpellChecker : public QObject
{
    Q_OBJECT

public:
    /// A word's place in a text.
    struct WordRange
    {
        int start = 0;
        int length = 0;
    };

    explicit SpellChecker(QObject *parent = nullptr);
    ~SpellChecker() override;

    /// The dictionary (path without ".aff"/".dic") in `folder` for a locale name such as "de_DE": that
    /// language, else any dictionary of the same language, else "en_US"; empty when none is installed.
    static QString dictionaryFor(const QString &folder, const QString &localeName);
    /// Starts loading a dictionary (path without the extension) in the background.
    void loadInBackground(const QString &dictionary);
    /// Waits for a background load to end; true when a dictionary is loaded.
    bool waitUntilReady();
    /// True when a dictionary is loaded.
    bool isReady() const { return m_hunspell != nullptr; }
    /// True when the word is spelt correctly, ignored, or no dictionary is loaded.
    bool isCorrect(const QString &word);
    /// Suggested spellings, best first.
    QStringList suggestions(const QString &word);
    /// Counts the word as correct for the rest of the session.
    void ignore(const QString &word);
    /// The file of the user's own words (one per line, UTF-8), added to every dictionary loaded.
    void setPersonalWordsFile(const QString &path);
    /// Adds a word to the dictionary and to the user's own words; false when the file cannot be written.
    bool addWord(const QString &word);

    /// The words of a text worth checking: runs of letters (with inner apostrophes), leaving out those that
    /// touch digits and the web addresses.
    static QList<WordRange> words(const QString &text);

signals:
    /// A dictionary has finished loading.
    void ready();
    /// More words count as correct now (ignored or added): highlighting should run again.
    void ignoredChanged();

private:
    /// A dictionary that is freed the way Hunspell needs (see hunspellLifetime()).
    using SharedHunspell = std::shared_ptr<Hunspell>;

    void adoptLoaded(const SharedHunspell &loaded);
    void addPersonalWords();
    std::string encode(const QString &word);
    QString decode(const std::string &bytes);

    QFuture<SharedHunspell> m_loading;
    bool m_loadPending = false; ///< a dictionary is being loaded and not yet taken over
    SharedHunspell m_hunspell;
    bool m_utf8 = true;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    QHash<QString, bool> m_cache;
    QSet<QString> m_ignored;
    QString m_wordsFile;
};

/// Live spell checking of a document: misspelt words get a wavy red underline that is never part of the
/// document's own formatting.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    SpellHighlighter(SpellChecker &checker, QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    QPointer<SpellChecker> m_checker; ///< a document may outlive the checker while the window is taken down
    QTextCharFormat m_misspelt;
};

} // namespace nim
