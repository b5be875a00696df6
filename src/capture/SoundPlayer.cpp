#include "capture/SoundPlayer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace nim {

namespace {

// Length of a PCM wave file in milliseconds from its header; a generous guess when it cannot be read.
int waveLengthMs(const QString &file)
{
    constexpr int kUnknown = 10000;
    QFile wave(file);
    if (!wave.open(QIODevice::ReadOnly))
        return kUnknown;
    const QByteArray header = wave.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return kUnknown;
    const auto le32 = [&](int at) {
        return quint32(quint8(header[at])) | quint32(quint8(header[at + 1])) << 8 |
               quint32(quint8(header[at + 2])) << 16 | quint32(quint8(header[at + 3])) << 24;
    };
    const quint32 bytesPerSecond = le32(28);
    if (bytesPerSecond == 0)
        return kUnknown;
    return int(qMin<qint64>(qint64(wave.size()) * 1000 / bytesPerSecond, 60000));
}

} // namespace

void playSoundAndWait(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return;
    QSoundEffect effect;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
    });
    effect.setSource(QUrl::fromLocalFile(file));
    effect.play();
    limit.start(waveLengthMs(file) + 1500);
    loop.exec();
}

} // namespace nim
