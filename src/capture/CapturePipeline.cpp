#include "capture/CapturePipeline.h"
#include "capture/ClipSource.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipDate.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/Settings.h"

#include <QDateTime>
#include <QScopeGuard>

#include <exception>

namespace nim {

namespace {
constexpr int kNameLength = 200;
constexpr int kMaxPathLength = 254;

// The size limits: with the limit switched on, an item larger than the limit is not stored.
bool tooLarge(qint64 size, bool limitOn, qint64 limit)
{
    return limitOn && size > limit;
}
} // namespace

CapturePipeline::CapturePipeline(ClipStore &store, const Settings &settings, TextBuffer &editCache,
                                 PictureBuffer &imageCache, Desktop &desktop, CaptureRules &rules, Hooks hooks,
                                 QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_editCache(editCache)
    , m_imageCache(imageCache)
    , m_desktop(desktop)
    , m_rules(rules)
    , m_hooks(std::move(hooks))
    , m_dateFormat(std::make_unique<ClipDateFormat>())
{}

CapturePipeline::~CapturePipeline() = default;

bool CapturePipeline::CaptureClipboard(const ClipboardSnapshot &snapshot)
{
    if (m_hooks.pauseTimer)
        m_hooks.pauseTimer();
    // Whatever happens below, the flags of this notification end with it and polling resumes.
    const auto finish = qScopeGuard([this] {
        if (m_hooks.resumeTimer)
            m_hooks.resumeTimer();
        m_selfCopy = false;
        m_captureOwnWindow = false;
    });

    // Content the program offered again after its owner ended is no new copy.
    const WindowHandle front = m_desktop.foregroundWindow();
    // Our own writes are never clips again, even when two copy-backs come so fast that the flag of the
    // first was used up by the time the second is heard; only the screen capture's write and a copy made in
    // the web pane are meant to be.
    if (!gateOpen(front) || snapshot.secret || snapshot.reoffered ||
        (snapshot.ownedByUs && !m_captureOwnWindow && !webPaneInFront(front)))
        return false;

    Candidate candidate;
    m_repeat = false;
    m_storedClipId = 0;
    try {
        gatherSource(snapshot, front, candidate);
        if (readContent(snapshot, candidate)) {
            candidate.replaceClipId = m_replaceClipId;
            rulesAndStore(candidate);
        }
    } catch (const std::exception &error) {
        // A failed item is abandoned whole.
        qCWarning(lcCapture, "a clipboard change could not be captured: %s", error.what());
        emit captureFailed(errorMessage(error));
        return false;
    }
    if (m_storedClipId != 0)
        return true;
    return m_repeat && m_lastTextKept;
}

qint64 CapturePipeline::CaptureSelection(const ClipboardSnapshot &snapshot, qint64 replaceClipId)
{
    ClipboardSnapshot text;
    text.sequence = snapshot.sequence;
    text.canOpen = snapshot.canOpen;
    text.secret = snapshot.secret;
    text.ownedByUs = snapshot.ownedByUs;
    if (snapshot.isOffered(ClipFormat::UnicodeText) || snapshot.isOffered(ClipFormat::Text)) {
        text.setOffered(ClipFormat::UnicodeText);
        text.setOffered(ClipFormat::Text);
        text.unicodeText = snapshot.unicodeText;
    }
    m_replaceClipId = replaceClipId;
    const auto reset = qScopeGuard([this] { m_replaceClipId = 0; });
    CaptureClipboard(text);
    return m_storedClipId;
}

bool CapturePipeline::gateOpen(WindowHandle front) const
{
    if (!m_captureOn || m_selfCopy)
        return false;
    const bool mainInFront = m_hooks.isMainWindow && m_hooks.isMainWindow(front);
    // A copy from our own web pane is captured like one from any browser.
    return !mainInFront || m_captureOwnWindow || webPaneInFront(front);
}

bool CapturePipeline::webPaneInFront(WindowHandle front) const
{
    return m_hooks.isMainWindow && m_hooks.isMainWindow(front) && m_hooks.browserTabShowing &&
           m_hooks.browserTabShowing();
}

void CapturePipeline::gatherSource(const ClipboardSnapshot &snapshot, WindowHandle front, Candidate &candidate)
{
    candidate.window = m_desktop.windowTitle(front);
    if (!snapshot.canOpen)
        return;
    if (snapshot.isOffered(ClipFormat::Html) && snapshot.html) {
        const HtmlSource source = parseHtmlFormat(*snapshot.html);
        candidate.notes = source.notes;
        candidate.address = source.address;
    }
    if (m_hooks.sourceAddress)
        candidate.address = m_hooks.sourceAddress(candidate.address, candidate.window, front);
    // Copied from our own web pane: the page it shows.
    if (candidate.address.isEmpty() && m_hooks.browserAddress && webPaneInFront(front))
        candidate.address = m_hooks.browserAddress();
}

bool CapturePipeline::readContent(const ClipboardSnapshot &snapshot, Candidate &candidate)
{
    if (!snapshot.canOpen)
        return false;
    if (snapshot.isOffered(ClipFormat::RichText) && snapshot.richText)
        return readRichText(snapshot, candidate);
    if (!snapshot.isOffered(ClipFormat::Text) && !snapshot.isOffered(ClipFormat::UnicodeText)) {
        if (snapshot.isOffered(ClipFormat::Bitmap))
            return readPicture(snapshot, ClipKind::Bitmap, candidate);
        if (snapshot.isOffered(ClipFormat::MetafilePict))
            return readPicture(snapshot, ClipKind::Metafile, candidate);
        if (snapshot.isOffered(ClipFormat::HDrop) && !m_settings.value(setting::kIgnoreHDROPS))
            return readFileList(snapshot, candidate);
        return false;
    }
    return readPlainText(snapshot, candidate);
}

bool CapturePipeline::isRepeat(const QString &rememberedText)
{
    if (m_editCache.text() != m_lastClipText)
        return false;
    m_editCache.setText(rememberedText);
    m_repeat = true;
    return true;
}

void CapturePipeline::rememberText()
{
    m_lastClipText = m_editCache.text();
    m_lastTextKept = false;
}

bool CapturePipeline::readRichText(const ClipboardSnapshot &snapshot, Candidate &candidate)
{
    const QString remembered = m_editCache.text();
    m_editCache.setMode(TextBuffer::Mode::Rich);
    m_editCache.clear();
    if (!m_editCache.pasteRtf(*snapshot.richText)) {
        // Rich text that cannot be read is not stored; the buffer keeps what it had.
        m_editCache.setText(remembered);
        return false;
    }
    if (isRepeat(remembered))
        return false;
    rememberText();

    if (!snapshot.unicodeText) {
        // Rich text without plain text: a picture that came with it is the clip.
        if (snapshot.bitmap)
            return readPicture(snapshot, ClipKind::Bitmap, candidate);
        if (snapshot.enhMetafile)
            return readPicture(snapshot, ClipKind::Metafile, candidate);
        return false;
    }
    candidate.content = m_editCache.serialize();
    candidate.size = candidate.content.size();
    candidate.name = snapshot.unicodeText->left(kNameLength);
    if (candidate.address.isEmpty())
        candidate.address = addressFromName(candidate.name);
    if (tooLarge(candidate.size, m_settings.value(setting::kIgnoreText), m_settings.value(setting::kTextSize)))
        return false;
    candidate.kind = ClipKind::Rtf;
    return true;
}

bool CapturePipeline::readPicture(const ClipboardSnapshot &snapshot, ClipKind kind, Candidate &candidate)
{
    if (kind == ClipKind::Bitmap) {
        if (!snapshot.bitmap)
            return false;
        m_imageCache.setBitmap(*snapshot.bitmap);
    } else {
        if (!snapshot.enhMetafile)
            return false;
        m_imageCache.setMetafile(*snapshot.enhMetafile);
    }
    candidate.content = m_imageCache.serialize();
    candidate.size = candidate.content.size();
    const QSize dimensions = m_imageCache.dimensions();
    candidate.name = QStringLiteral("Image %1 x %2").arg(dimensions.width()).arg(dimensions.height());
    if (tooLarge(candidate.size, m_settings.value(setting::kIgnoreImage), m_settings.value(setting::kImageSize)))
        return false;
    candidate.kind = kind;
    return true;
}

bool CapturePipeline::readFileList(const ClipboardSnapshot &snapshot, Candidate &candidate)
{
    if (!snapshot.files)
        return false;
    QString list;
    for (const QString &path : *snapshot.files)
        list += path.left(kMaxPathLength) + QLatin1Char('\n');
    const QString remembered = m_editCache.text();
    m_editCache.setText(list);
    if (isRepeat(remembered))
        return false;
    rememberText();
    candidate.content = m_editCache.serialize();
    candidate.size = candidate.content.size();
    candidate.name = printableText(m_editCache.text(), kNameLength);
    if (tooLarge(candidate.size, m_settings.value(setting::kIgnoreText), m_settings.value(setting::kTextSize)))
        return false;
    candidate.kind = ClipKind::DropFiles;
    return true;
}

bool CapturePipeline::readPlainText(const ClipboardSnapshot &snapshot, Candidate &candidate)
{
    if (!snapshot.unicodeText)
        return false;
    m_editCache.setMode(TextBuffer::Mode::Rich);
    m_editCache.setDefaultFormat(m_settings.value(setting::kDefFont), int(m_settings.value(setting::kDefSize)));
    const QString remembered = m_editCache.text();
    m_editCache.setText(*snapshot.unicodeText);
    if (isRepeat(remembered))
        return false;
    rememberText();
    candidate.content = m_editCache.serialize();
    candidate.size = candidate.content.size();
    candidate.name = m_editCache.text().left(kNameLength);
    if (candidate.address.isEmpty())
        candidate.address = addressFromName(candidate.name);
    if (tooLarge(candidate.size, m_settings.value(setting::kIgnoreText), m_settings.value(setting::kTextSize)))
        return false;
    candidate.kind = ClipKind::Text;
    return true;
}

qint64 CapturePipeline::captureText(const QString &text, const QString &window)
{
    ClipboardSnapshot snapshot;
    snapshot.setOffered(ClipFormat::UnicodeText);
    snapshot.unicodeText = text;
    Candidate candidate;
    candidate.window = window;
    if (!readPlainText(snapshot, candidate))
        return 0;
    return rulesAndStore(candidate);
}

qint64 CapturePipeline::rulesAndStore(Candidate &candidate)
{
    const bool textLike = !isPicture(candidate.kind);
    const QString content = textLike ? m_editCache.text() : QString();
    const RuleDecision decision = m_rules.MatchRules(candidate.name, candidate.window, candidate.kind, content,
                                                     candidate.address, m_defaultCategoryId);
    candidate.pasteWindow = decision.pasteWindow;
    // The rule's paste window gets the clipboard after the clip is stored, and also when the rule drops it.
    const auto pasteIntoRuleWindow = [this, &candidate] {
        if (!candidate.pasteWindow.isEmpty() && m_hooks.pasteIntoWindow)
            m_hooks.pasteIntoWindow(candidate.pasteWindow);
    };
    if (decision.drop) {
        pasteIntoRuleWindow();
        return 0;
    }
    if (textLike && !decision.searchLines.isEmpty()) {
        // Both replacements run before anything is written, so a failing pattern leaves no trace.
        const QString text = m_rules.ReplacePatterns(content, decision.searchLines, decision.replaceLines);
        const QString name = m_rules.ReplacePatterns(candidate.name, decision.searchLines, decision.replaceLines);
        m_editCache.setText(text);
        candidate.name = name;
        // The rewritten text is stored; the size figure stays the one measured when the clip was read.
        candidate.content = m_editCache.serialize();
    }
    candidate.categoryId = decision.target;
    candidate.prompt = decision.prompt;
    const qint64 clipId = StoreClip(candidate);
    pasteIntoRuleWindow();
    if (m_settings.value(setting::kPlayWav) && m_hooks.playSound)
        m_hooks.playSound(m_settings.value(setting::kWavFile));
    return clipId;
}

qint64 CapturePipeline::StoreClip(const Candidate &candidate)
{
    const qint64 targetId = candidate.categoryId;
    ClipsTable &clips = m_store.clips();

    qint64 clipId = 0;
    bool appended = false;
    if (candidate.replaceClipId != 0) {
        if (std::optional<Clip> previous = clips.clip(candidate.replaceClipId)) {
            // A selection that grew: the clip of its shorter form takes the longer text.
            clips.replaceContent(previous->id, candidate.content);
            clips.setClipSize(previous->id, candidate.size);
            previous->name = candidate.name;
            clips.updateClipProperties(*previous);
            noteStored(previous->id, candidate.kind);
            emit clipStored(previous->id, previous->categoryId, true);
            return previous->id;
        }
    }
    if (candidate.kind == ClipKind::Text && m_appendMode) {
        const qint64 last = clips.highestClipId(targetId);
        if (last != 0) {
            const QString newText = m_editCache.text();
            m_editCache.load(clips.ReadBlob(last));
            m_editCache.setText(m_editCache.text() + QLatin1Char('\n') + newText);
            clips.replaceContent(last, m_editCache.serialize());
            clipId = last;
            appended = true;
        }
    }
    if (!appended) {
        Clip clip;
        clip.categoryId = targetId;
        clip.name = candidate.name;
        clip.size = candidate.size;
        clip.date = m_dateFormat->format(QDateTime::currentDateTime());
        clip.window = candidate.window;
        clip.type = clipTypeName(candidate.kind);
        clip.url = candidate.address;
        clipId = clips.insertClipWithContent(clip, candidate.content);
    }

    if (candidate.prompt) {
        if (m_hooks.askComments) {
            if (const std::optional<QString> comments = m_hooks.askComments())
                clips.setClipNotes(clipId, *comments);
        }
    } else if (!candidate.notes.isEmpty()) {
        clips.setClipNotes(clipId, candidate.notes);
    }
    noteStored(clipId, candidate.kind);
    emit clipStored(clipId, targetId, appended);
    return clipId;
}

void CapturePipeline::noteStored(qint64 clipId, ClipKind kind)
{
    m_storedClipId = clipId;
    m_lastStoredClipId = clipId;
    if (!isPicture(kind))
        m_lastTextKept = true;
}

} // namespace nim
