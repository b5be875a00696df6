// The clip viewer: selecting a clip until it is shown and drawn, for a typical formatted clip and for a text
// clip of 1 MB. Prints the median of several selections of each.
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"
#include "store/Clip.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "views/ClipViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace nim;

namespace {

/// A formatted note as people copy it from a word processor or a web page: a heading, paragraphs in a few
/// fonts and styles, a bulleted list and a link, about 4 KB of text.
QByteArray typicalRtf()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFontFamilies({QStringLiteral("Arial")});
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Meeting notes for the release"), heading);
    QTextCharFormat body;
    body.setFontFamilies({QStringLiteral("Times New Roman")});
    body.setFontPointSize(11);
    QTextCharFormat emphasis = body;
    emphasis.setFontItalic(true);
    emphasis.setForeground(Qt::darkBlue);
    for (int paragraph = 0; paragraph < 12; ++paragraph) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("We went through the open items and agreed on the order of work. "), body);
        cursor.insertText(QStringLiteral("The installer needs another look "), emphasis);
        cursor.insertText(
            QStringLiteral("before the beta; see https://example.com/tracker/issue/%1 for details. ").arg(paragraph),
            body);
        cursor.insertText(QStringLiteral("Everybody checks their own parts by Friday."), body);
    }
    cursor.insertBlock();
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    for (int item = 0; item < 8; ++item) {
        if (item > 0)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Action item %1: write the tests and the release note").arg(item), body);
    }
    return RtfWriter::write(document);
}

/// A "Text" clip of about 1 MB: lines of prose, stored as the capture stores text.
QByteArray largeText()
{
    QString text;
    const QString line =
        QStringLiteral("The quick brown fox jumps over the lazy dog while the clipboard keeps every copy safe.\n");
    while (text.size() < 1024 * 1024)
        text += line;
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.setText(text);
    return buffer.serialize();
}

qint64 addClip(ClipStore &store, qint64 category, const QString &type, const QByteArray &content)
{
    Clip clip;
    clip.categoryId = category;
    clip.name = type;
    clip.type = type;
    clip.size = content.size();
    return store.clips().insertClipWithContent(clip, content);
}

/// Milliseconds from the selection until the viewer has drawn the clip, median of `runs`.
double median(QApplication &app, ClipViewer &viewer, qint64 clip, qint64 other, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        viewer.ShowSelectedClip(other);
        app.processEvents();
        QElapsedTimer timer;
        timer.start();
        viewer.ShowSelectedClip(clip);
        // Drawn: the visible part is laid out and painted. A long text goes on being laid out in the
        // background afterwards, in steps between other events, as the editor always does.
        viewer.widget()->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Milliseconds from the selection until the whole text is in the editor, with the event loop running; and
/// the longest the event loop was held up by one step of reading in (the median over the runs of each).
std::pair<double, double> medianComplete(QApplication &app, ClipViewer &viewer, qint64 clip, qint64 other, int runs)
{
    std::vector<double> times;
    std::vector<double> longestSteps;
    for (int run = 0; run < runs; ++run) {
        viewer.ShowSelectedClip(other);
        app.processEvents();
        QElapsedTimer timer;
        timer.start();
        viewer.ShowSelectedClip(clip);
        double longest = 0;
        QElapsedTimer step;
        while (viewer.textLoading()) {
            step.start();
            app.processEvents();
            longest = std::max(longest, double(step.nsecsElapsed()) / 1e6);
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        longestSteps.push_back(longest);
    }
    std::sort(times.begin(), times.end());
    std::sort(longestSteps.begin(), longestSteps.end());
    return {times[times.size() / 2], longestSteps[longestSteps.size() / 2]};
}

/// Milliseconds to read the whole text into a document at once, as it was shown before it came in steps.
double medianWholeRead(const QByteArray &content, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QTextDocument document;
        TextBuffer::loadInto(document, content, QTextCharFormat());
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Processor seconds the process has used so far.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Runs the event loop for `ms` milliseconds, so that reading in and the editor's lazy layout both finish.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const qint64 category = store.categories().bootstrapCategories().defaultId;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings(store, userSettings, secrets);
    settings.LoadSettings();

    const qint64 small = addClip(store, category, clipTypeName(ClipKind::Text), TextBuffer().serialize());
    const qint64 typical = addClip(store, category, clipTypeName(ClipKind::Rtf), typicalRtf());
    const QByteArray largeContent = largeText();
    const qint64 large = addClip(store, category, clipTypeName(ClipKind::Text), largeContent);

    QWidget window;
    window.resize(800, 600);
    ClipViewer viewer(store, settings, &window);
    viewer.widget()->setGeometry(0, 0, 800, 600);
    window.show();
    app.processEvents();

    std::printf("clip_show_rtf: %.2f ms\n", median(app, viewer, typical, small, 15));
    std::printf("clip_show_text_1mb: %.2f ms\n", median(app, viewer, large, small, 7));
    // The rest of the text comes in from the event loop; the reference is reading all of it at once.
    const auto [complete, longestStep] = medianComplete(app, viewer, large, small, 7);
    std::printf("clip_show_text_1mb_complete: %.2f ms\n", complete);
    std::printf("clip_show_text_1mb_longest_step: %.2f ms\n", longestStep);
    std::printf("clip_read_text_1mb_whole: %.2f ms\n", medianWholeRead(largeContent, 7));
    // Processor time for everything showing the long text costs until the program is idle again, the editor's
    // layout included: the viewer's stepped read against a whole read handed to an editor of the same size.
    QTextEdit reference(&window);
    reference.setGeometry(0, 0, 800, 600);
    std::vector<double> stepped;
    std::vector<double> whole;
    for (int run = 0; run < 5; ++run) {
        viewer.ShowSelectedClip(small);
        settle(300);
        double before = cpuSeconds();
        viewer.ShowSelectedClip(large);
        settle(1500);
        stepped.push_back((cpuSeconds() - before) * 1000);
        viewer.ShowSelectedClip(small);
        reference.show();
        reference.raise();
        settle(300);
        before = cpuSeconds();
        auto *document = new QTextDocument(&reference);
        TextBuffer::loadInto(*document, largeContent, QTextCharFormat());
        reference.setDocument(document); // freed with the reference editor
        settle(1500);
        whole.push_back((cpuSeconds() - before) * 1000);
        reference.hide();
    }
    std::sort(stepped.begin(), stepped.end());
    std::sort(whole.begin(), whole.end());
    std::printf("clip_show_text_1mb_until_idle_cpu: %.0f ms\n", stepped[stepped.size() / 2]);
    std::printf("clip_read_text_1mb_whole_until_idle_cpu: %.0f ms\n", whole[whole.size() / 2]);
    return 0;
}
