// Helper for tst_crashsafety: stores clips into the data directory given as argument as fast as it can, and
// prints the id of every clip once it is committed, until it is killed.
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"

#include <cstdio>

using namespace nim;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(QString::fromLocal8Bit(argv[1]));
    store.schema().PrepareSchema();
    for (qint64 i = 0;; ++i) {
        Clip clip;
        clip.categoryId = 1;
        clip.name = QStringLiteral("clip %1").arg(i);
        clip.type = QStringLiteral("Text");
        const QByteArray content = QByteArray(2048 + int(i % 300), char('a' + i % 26));
        clip.size = content.size();
        const qint64 id = store.clips().insertClipWithContent(clip, content);
        std::printf("%lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}
