// Fuzzes the search patterns and replacement templates of the capture rules: a pattern line, a template line,
// then the text. Besides not crashing or hanging, a template of the whole match must give the text back
// unchanged.
#include "capture/RegexReplace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &pattern, const QString &replacement, const QString &text,
                       const QString &result)
{
    const auto shown = [](const QString &s) {
        return s.toUtf8().toPercentEncoding(" ");
    };
    std::fprintf(stderr, "%s\npattern: %s\ntemplate: %s\ntext:    %s\nresult:  %s\n", what, shown(pattern).constData(),
                 shown(replacement).constData(), shown(text).constData(), shown(result).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\n');
    const QString pattern = QString::fromUtf8(parts.value(0));
    const QString replacement = QString::fromUtf8(parts.value(1));
    // The text keeps its line breaks: the dot matches them.
    const QString text = QString::fromUtf8(bytes.mid(parts.value(0).size() + parts.value(1).size() + 2));

    try {
        const nim::RegexPattern compiled(pattern);
        compiled.replaceAll(text, replacement);
        const QString same = compiled.replaceAll(text, QStringLiteral("$0"));
        if (same != text)
            fail("the whole-match template changed the text", pattern, QStringLiteral("$0"), text, same);
        // Two search lines, the second working on the result of the first, and no template for the second.
        nim::ReplacePatterns(text, {pattern, pattern}, {replacement});
    } catch (const nim::RegexError &error) {
        error.message();
    }
    nim::checkPattern(pattern);
    return 0;
}
