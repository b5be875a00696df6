// Fuzzes the readers of the file lists file managers offer (text/uri-list and x-special/gnome-copied-files) and
// checks that the paths read back unchanged from what the writers make of them.
#include "platform/x11/ClipboardFormats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkRoundTrip(const char *format, const QStringList &paths, const QByteArray &written,
                    const std::optional<QStringList> &read)
{
    if (read && *read == paths)
        return;
    std::fprintf(stderr, "%s: the paths do not read back\npaths:   %s\nwritten: %s\nread:    %s\n", format,
                 paths.join(QLatin1Char('|')).toUtf8().toPercentEncoding(" |/").constData(),
                 written.toPercentEncoding(" /").constData(),
                 read ? read->join(QLatin1Char('|')).toUtf8().toPercentEncoding(" |/").constData() : "(nothing)");
    std::abort();
}

void checkPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!path.startsWith(QLatin1Char('/'))) {
            std::fprintf(stderr, "a path that is not absolute: %s\n", path.toUtf8().constData());
            std::abort();
        }
    }
    const QByteArray uriList = nim::clipformat::encodeUriList(paths);
    checkRoundTrip("text/uri-list", paths, uriList, nim::clipformat::parseUriList(uriList));
    const QByteArray gnome = nim::clipformat::encodeGnomeCopiedFiles(paths);
    checkRoundTrip("x-special/gnome-copied-files", paths, gnome, nim::clipformat::parseGnomeCopiedFiles(gnome));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto paths = nim::clipformat::parseUriList(bytes))
        checkPaths(*paths);
    if (const auto paths = nim::clipformat::parseGnomeCopiedFiles(bytes))
        checkPaths(*paths);
    nim::clipformat::isFileReferenceText(QString::fromUtf8(bytes));

    // The input as a list of paths, one per line, made absolute: what a file manager could hold.
    QStringList paths;
    for (const QByteArray &line : bytes.split('\n')) {
        QString path = QString::fromUtf8(line);
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        paths.append(path);
    }
    checkPaths(paths);
    return 0;
}
