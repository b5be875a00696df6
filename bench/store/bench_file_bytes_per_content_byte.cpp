// Growth of nimbrelle.db3 per byte of clip content stored, for a mix of clip sizes from 50 bytes to 20 KB
// stored one by one as captures store them.
#include "richtext/TextBuffer.h"
#include "store/ClipDate.h"
#include "store/ClipStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>

using namespace nim;

int main()
{
    constexpr int kClips = 5000;
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const qint64 category = store.categories().insertCategory(0, QStringLiteral("Nimbrelle"));
    store.close();
    const qint64 emptySize = QFileInfo(dir.filePath(QStringLiteral("nimbrelle.db3"))).size();

    store.open(dir.path());
    const ClipDateFormat dates;
    std::mt19937 random(7);
    // Sizes spread evenly on a log scale: as many small clips as large ones.
    std::uniform_real_distribution<double> logSize(std::log(50.0), std::log(20480.0));
    std::uniform_int_distribution<int> letter('a', 'z');
    qint64 contentBytes = 0;
    for (int i = 0; i < kClips; ++i) {
        QByteArray content(int(std::exp(logSize(random))), Qt::Uninitialized);
        for (char &ch : content)
            ch = char(letter(random));
        Clip clip;
        clip.categoryId = category;
        clip.name = QString::fromLatin1(content.left(60));
        clip.size = content.size();
        clip.date = dates.format(QDateTime::currentDateTime());
        clip.window = QStringLiteral("Document 1 - Text Editor");
        clip.type = QStringLiteral("Text");
        clip.url = QStringLiteral("https://example.org/page");
        store.clips().insertClipWithContent(clip, content);
        contentBytes += content.size();
    }
    store.close();
    const qint64 fullSize = QFileInfo(dir.filePath(QStringLiteral("nimbrelle.db3"))).size();
    std::printf("file_bytes_per_content_byte: %.3f ratio\n", double(fullSize - emptySize) / double(contentBytes));
    return 0;
}
