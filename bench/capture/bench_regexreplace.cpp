// Capture rules speed: how soon a runaway search pattern is stopped, how long ordinary replacements take on
// a large text clip, and what evaluating a list of rules costs per captured clip.

#include "capture/RegexReplace.h"
#include "capture/RuleEngine.h"
#include "capture/RuleTable.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nim;

namespace {

template <typename Work>
double medianMs(int runs, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    const QString runaway = QString(30, QLatin1Char('a')) + QLatin1Char('b');
    bool stopped = true;
    const double stopMs = medianMs(5, [&] {
        try {
            ReplacePatterns(runaway, {QStringLiteral("(a+)+$")}, {QStringLiteral("x")});
            stopped = false;
        } catch (const RegexError &) {
        }
    });
    std::printf("regex_runaway_stop: %.1f ms%s\n", stopMs, stopped ? "" : " (not stopped)");

    QString text;
    while (text.size() < 200000)
        text += QStringLiteral("Mail john.smith@example.com about order 12345 on 2024-05-17.\n");
    const QStringList search = {QStringLiteral("(\\w+)\\.(\\w+)@"), QStringLiteral("(\\d{4})-(\\d\\d)-(\\d\\d)"),
                                QStringLiteral("order \\d+")};
    const QStringList replace = {QStringLiteral("$2 $1 at "), QStringLiteral("$3.$2.$1"), QStringLiteral("order #")};
    const double replaceMs = medianMs(5, [&] { ReplacePatterns(text, search, replace); });
    std::printf("regex_replace_200k_three_lines: %.1f ms\n", replaceMs);

    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const qint64 target = store.categories().insertCategory(0, QStringLiteral("Work"));
    RuleTable table(store);
    for (int i = 0; i < 20; ++i) {
        Rule rule;
        rule.name = QStringLiteral("rule %1").arg(i);
        rule.field1 = QStringLiteral("1");
        rule.val1 = QStringLiteral("window %1").arg(i);
        rule.folderName = QString::number(target);
        table.saveRule(rule, {});
    }
    RuleEngine engine(store);
    const double matchMs = medianMs(51, [&] {
        engine.MatchRules(QStringLiteral("name"), QStringLiteral("no such title"), ClipKind::Text, text.left(2000), {},
                          1);
    });
    std::printf("rules_match_20_no_hit: %.3f ms\n", matchMs);
    return 0;
}
