#include "views/ClipViewer.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "richtext/MetafileRenderer.h"
#include "richtext/PictureBuffer.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"
#include "views/ClipEditor.h"
#include "views/EditBar.h"
#include "views/ImageView.h"
#include "views/SpellCheckDialog.h"
#include "views/SpellChecker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace nim {

namespace {

constexpr int kClipTab = 0;
constexpr int kCommentsTab = 1;
/// Live spell checking stops above this many characters: highlighting a long text costs more than it helps,
/// and Spell Check Clip still checks it.
constexpr int kLiveSpellLimit = 200000;
const QString kDictionaryFolder = QStringLiteral("/usr/share/hunspell");
/// A rich text longer than this is shown in steps: its start at once, the rest from the event loop.
constexpr qsizetype kStepLoadFrom = 192 * 1024;
/// The RTF read before the text is first shown (more than a screen of text), and in each later step.
constexpr qsizetype kFirstStepBytes = 64 * 1024;
constexpr qsizetype kStepBytes = 32 * 1024;

/// The comments memo: paste keys and middle-button pastes go through the owner (a direct read of the desktop
/// clipboard can block), and leaving it is reported.
class CommentsMemo : public QPlainTextEdit
{
public:
    explicit CommentsMemo(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("memoComments"));
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

    std::function<void()> onPaste;
    std::function<void()> onLeave;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event == QKeySequence::Paste) {
            event->accept();
            if (onPaste)
                onPaste();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::MiddleButton) {
            event->accept();
            return;
        }
        QPlainTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::MiddleButton) {
            event->accept();
            return;
        }
        QPlainTextEdit::mouseReleaseEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        if (onLeave)
            onLeave();
    }
};

/// The lines of an edited file list: one path per non-blank line.
QString fileListText(const QString &text)
{
    QString list;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")));
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            list += line + QLatin1Char('\n');
    }
    return list;
}

} // namespace

struct ClipViewer::Private
{
    Private(ClipViewer *owner, ClipStore &clipStore, Settings &clipSettings)
        : q(owner)
        , store(clipStore)
        , settings(clipSettings)
    {}

    void build(QWidget *parentWidget);
    void show(qint64 clipId);
    void showText(const QByteArray &content);
    /// Puts a document into the editor in place of the one it shows; `complete` is false while the rest of its
    /// text is still being read in.
    void setDocument(QTextDocument *document, bool complete = true);
    /// Reads the next part of a text shown in steps.
    void continueLoading();
    /// Reads the rest of a text shown in steps at once: whatever reads, edits or saves the editor's text needs
    /// all of it.
    void finishLoading();
    void endLoading(bool complete);
    void showPicture(const QString &type, const QByteArray &content);
    void showPage(bool picture);
    void clear();
    void saveContent();
    void saveNotes(bool always);
    void tabChanged(int index);
    void announceCommands();
    void pasteIntoEditor();
    void pasteIntoMemo();
    void copyText(bool cut);
    QWidget *window() const { return tabs->window(); }

    ClipViewer *q;
    ClipStore &store;
    Settings &settings;
    Clipboard *clipboard = nullptr;

    QTabWidget *tabs = nullptr;
    QStackedWidget *pages = nullptr;
    ClipEditor *editor = nullptr;
    EditBar *editBar = nullptr;
    ImageView *imageView = nullptr;
    CommentsMemo *memo = nullptr;
    QWidget *webPage = nullptr;
    std::function<void()> copyWebSelection;
    SpellChecker spelling;

    qint64 clipId = 0;
    QString clipType;
    PictureBuffer picture;
    MetafileRenderer metafiles;
    std::unique_ptr<RtfStepReader> loading; ///< the rest of a long text, while it is read into the editor
    QTimer loadTimer;
    bool fullPane = false;
    bool showing = false;

    std::function<std::optional<QFont>(const QFont &)> chooseFont;
    std::function<void(SpellCheckDialog &)> runSpellDialog;
};

void ClipViewer::Private::build(QWidget *parentWidget)
{
    tabs = new QTabWidget(parentWidget);
    tabs->setObjectName(QStringLiteral("tc1"));

    auto *clipPage = new QWidget(tabs);
    clipPage->setObjectName(QStringLiteral("tsClip"));
    auto *layout = new QVBoxLayout(clipPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    editor = new ClipEditor(clipPage);
    editBar = new EditBar(editor, clipPage);
    pages = new QStackedWidget(clipPage);
    imageView = new ImageView(pages);
    imageView->setContextMenuPolicy(Qt::CustomContextMenu);
    pages->addWidget(editor);
    // The user's first touch of a text still being read in finishes it, so every edit and copy sees it whole.
    editor->installEventFilter(q);
    editor->viewport()->installEventFilter(q);
    loadTimer.setSingleShot(true);
    QObject::connect(&loadTimer, &QTimer::timeout, q, [this] { continueLoading(); });
    pages->addWidget(imageView);
    layout->addWidget(editBar);
    layout->addWidget(pages, 1);
    tabs->addTab(clipPage, ClipViewer::tr("Clip"));

    memo = new CommentsMemo(tabs);
    tabs->addTab(memo, ClipViewer::tr("Comments"));
}

void ClipViewer::Private::clear()
{
    clipId = 0;
    clipType.clear();
    picture.clear();
    metafiles.cancel();
    imageView->setImage(QImage());
    endLoading(false);
    setDocument(new QTextDocument(tabs));
    memo->clear();
    memo->document()->setModified(false);
    showPage(false);
}

void ClipViewer::Private::show(qint64 id)
{
    if (id == 0 || !store.isOpen()) {
        clear();
        announceCommands();
        return;
    }
    const std::optional<Clip> row = store.clips().clip(id);
    if (!row) {
        clear();
        announceCommands();
        return;
    }
    QByteArray content;
    QString unreadable;
    try {
        content = store.clips().ReadBlob(id);
    } catch (const std::exception &error) {
        // Content that cannot be read is shown empty, and the user who chose the clip hears why.
        qCWarning(lcViews, "the content of clip %lld cannot be read: %s", id, error.what());
        unreadable = errorMessage(error);
    }
    clipId = id;
    clipType = row->type;
    spelling.setPersonalWordsFile(QDir(store.dataDirectory()).filePath(QStringLiteral("spelling-words.txt")));
    if (isPictureType(clipType)) {
        showPicture(clipType, content);
    } else {
        picture.clear();
        metafiles.cancel();
        imageView->setImage(QImage());
        showText(content);
    }
    showPage(isPictureType(clipType));
    memo->setPlainText(row->notes);
    memo->document()->setModified(false);
    announceCommands();
    if (!unreadable.isEmpty())
        showError(window(),
                  ClipViewer::tr("The content of the clip \"%1\" cannot be read: %2").arg(row->name, unreadable));
}

void ClipViewer::Private::showText(const QByteArray &content)
{
    // The text is read into a document of its own and then handed to the editor: filling the editor's document
    // would lay it out again after every paragraph.
    endLoading(false);
    auto *document = new QTextDocument(tabs);
    if (content.size() > kStepLoadFrom && RtfReader::looksLikeRtf(content)) {
        // A long text: its start is shown at once, and the rest is read in from the event loop while the editor
        // stays read-only.
        loading = std::make_unique<RtfStepReader>();
        loading->begin(content, *document);
        if (!loading->step(kFirstStepBytes)) {
            setDocument(document, false);
            editor->setReadOnly(true);
            loadTimer.start(0);
            return;
        }
        loading.reset();
    } else {
        // Plain text takes the editor's own font.
        TextBuffer::loadInto(*document, content, QTextCharFormat());
    }
    setDocument(document);
}

void ClipViewer::Private::continueLoading()
{
    if (!loading)
        return;
    const bool done = loading->step(kStepBytes);
    // Reading in is no edit of the user's.
    editor->document()->setModified(false);
    if (done)
        endLoading(true);
    else
        loadTimer.start(0);
}

void ClipViewer::Private::finishLoading()
{
    if (!loading)
        return;
    loading->step(std::numeric_limits<qsizetype>::max());
    editor->document()->setModified(false);
    endLoading(true);
}

void ClipViewer::Private::endLoading(bool complete)
{
    if (!loading)
        return;
    loadTimer.stop();
    loading.reset();
    editor->setReadOnly(false);
    QTextDocument *document = editor->document();
    if (complete && document->characterCount() <= kLiveSpellLimit)
        new SpellHighlighter(spelling, document);
}

void ClipViewer::Private::setDocument(QTextDocument *document, bool complete)
{
    document->setDefaultFont(editor->font());
    document->setModified(false);
    // The editor frees a document of its own itself; the ones made here are freed once the new one is on the
    // screen, as a long text takes a while to free.
    const QPointer<QTextDocument> previous = editor->document();
    editor->setDocument(document);
    if (previous)
        previous->deleteLater();
    // Live spelling belongs to the document and goes with it; it first runs once the text is shown, and not
    // at all for very long texts.
    if (complete && document->characterCount() <= kLiveSpellLimit)
        new SpellHighlighter(spelling, document);
    editor->moveCursor(QTextCursor::Start);
    editBar->followSelection();
}

void ClipViewer::Private::showPicture(const QString &type, const QByteArray &content)
{
    // A picture that does not decode leaves the view empty; nothing is reported.
    if (clipKindOfType(type) == ClipKind::Metafile)
        picture.loadMetafile(content);
    else
        picture.loadBitmap(content);
    if (picture.kind() == PictureBuffer::Kind::Metafile) {
        // The helper draws the metafile while the window goes on; the view stays empty until it is done.
        imageView->setImage(QImage());
        metafiles.start(picture.serialize(), picture.dimensions());
    } else {
        metafiles.cancel();
        imageView->setImage(picture.image());
    }
    endLoading(false);
    setDocument(new QTextDocument(tabs));
}

void ClipViewer::Private::showPage(bool showPicture)
{
    pages->setCurrentWidget(showPicture ? static_cast<QWidget *>(imageView) : editor);
    editBar->setVisible(!showPicture);
}

void ClipViewer::Private::announceCommands()
{
    const bool picture = isPictureType(clipType);
    const bool onClip = tabs->currentIndex() == kClipTab;
    for (Command command : {Command::ReformatClip, Command::UpperCase, Command::LowerCase, Command::MixedCase,
                            Command::ToggleCase, Command::Paste, Command::Undo, Command::SpellCheckClip})
        emit q->commandEnabledChanged(command, !picture);
    // Without a web pane there is nothing to view HTML in.
    emit q->commandEnabledChanged(Command::ViewAsHtml, webPage && clipId != 0 && !picture);
    emit q->commandEnabledChanged(Command::ClipFont, onClip && !picture);
}

void ClipViewer::Private::saveContent()
{
    finishLoading();
    QTextDocument *document = editor->document();
    if (clipId == 0 || isPictureType(clipType) || !document->isModified() || !store.isOpen())
        return;
    QByteArray content;
    if (clipKindOfType(clipType) == ClipKind::DropFiles) {
        // A file list stays a file list: one path per line, in the plain form the capture writes.
        TextBuffer list;
        list.setText(fileListText(document->toPlainText()));
        content = list.serialize();
    } else {
        content = RtfWriter::write(*document);
    }
    store.clips().replaceContent(clipId, content);
    document->setModified(false);
    emit q->clipSaved(clipId);
}

void ClipViewer::Private::saveNotes(bool always)
{
    if (clipId == 0 || (!always && !memo->document()->isModified()) || !store.isOpen())
        return;
    store.clips().setClipNotes(clipId, memo->toPlainText());
    memo->document()->setModified(false);
    emit q->clipSaved(clipId);
}

void ClipViewer::Private::tabChanged(int index)
{
    if (index == kClipTab && !showing) {
        // Back on "Clip": show the clip again, as its content may have been changed elsewhere.
        q->ShowSelectedClip(clipId);
    }
    announceCommands();
}

void ClipViewer::Private::pasteIntoEditor()
{
    if (!clipboard)
        return;
    finishLoading();
    const ClipboardSnapshot snapshot = clipboard->snapshot();
    QTextCursor cursor = editor->textCursor();
    if (snapshot.richText) {
        QTextDocument rich;
        if (RtfReader::read(*snapshot.richText, rich)) {
            cursor.insertFragment(QTextDocumentFragment(&rich));
            editor->setTextCursor(cursor);
            return;
        }
    }
    if (snapshot.unicodeText)
        cursor.insertText(*snapshot.unicodeText);
    else if (snapshot.files)
        cursor.insertText(snapshot.files->join(QLatin1Char('\n')));
    editor->setTextCursor(cursor);
}

void ClipViewer::Private::pasteIntoMemo()
{
    if (!clipboard)
        return;
    const ClipboardSnapshot snapshot = clipboard->snapshot();
    if (snapshot.unicodeText)
        memo->insertPlainText(*snapshot.unicodeText);
    else if (snapshot.files)
        memo->insertPlainText(snapshot.files->join(QLatin1Char('\n')));
}

void ClipViewer::Private::copyText(bool cut)
{
    finishLoading();
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection())
        return;
    if (clipboard) {
        const QTextDocumentFragment fragment = cursor.selection();
        QTextDocument selected;
        QTextCursor(&selected).insertFragment(fragment);
        ClipboardContent content;
        content.plainText = fragment.toPlainText();
        content.richText = RtfWriter::write(selected);
        clipboard->write(content);
        if (cut) {
            cursor.removeSelectedText();
            editor->setTextCursor(cursor);
        }
    } else if (cut) {
        editor->cut();
    } else {
        editor->copy();
    }
}

ClipViewer::ClipViewer(ClipStore &store, Settings &settings, QWidget *parentWidget)
    : d(std::make_unique<Private>(this, store, settings))
{
    d->build(parentWidget);
    Private *p = d.get();

    connect(d->tabs, &QTabWidget::currentChanged, this, [p](int index) { p->tabChanged(index); });
    connect(d->tabs, &QTabWidget::tabBarClicked, this, [this, p](int index) {
        if (index == kClipTab && p->tabs->currentIndex() == kClipTab)
            ShowSelectedClip(p->clipId);
    });

    connect(d->editor, &ClipEditor::pasteRequested, this, &ClipViewer::mnuPasteClick);
    connect(d->editor, &ClipEditor::focusLeft, this, &ClipViewer::SaveClipEdits);
    connect(d->editor, &ClipEditor::addressClicked, this, &ClipViewer::urlLaunchRequested);
    connect(d->editor, &QWidget::customContextMenuRequested, this,
            [this, p](const QPoint &at) { emit contextMenuRequested(p->editor->mapToGlobal(at)); });
    connect(d->imageView, &QWidget::customContextMenuRequested, this,
            [this, p](const QPoint &at) { emit contextMenuRequested(p->imageView->mapToGlobal(at)); });
    connect(d->memo, &QWidget::customContextMenuRequested, this,
            [this, p](const QPoint &at) { emit contextMenuRequested(p->memo->mapToGlobal(at)); });
    // The memo may outlive the viewer while the window is taken down.
    d->memo->onPaste = [self = QPointer<ClipViewer>(this)] {
        if (self)
            self->mnuPasteClick();
    };
    d->memo->onLeave = [self = QPointer<ClipViewer>(this)] {
        if (self)
            guard(self->d->window(), [p = self->d.get()] { p->saveNotes(true); });
    };

    connect(&d->metafiles, &MetafileRenderer::finished, d->imageView, &ImageView::setImage);
    connect(d->editBar, &EditBar::saveRequested, this, &ClipViewer::SaveClipEdits);
    connect(d->editBar, &EditBar::printRequested, this, &ClipViewer::printRequested);
    connect(d->editBar, &EditBar::cutRequested, this, [p] { p->copyText(true); });
    connect(d->editBar, &EditBar::copyRequested, this, [p] { p->copyText(false); });
    connect(d->editBar, &EditBar::pasteRequested, this, &ClipViewer::mnuPasteClick);
    connect(d->editBar, &EditBar::fontDialogRequested, this, &ClipViewer::mnuClipFontClick);
    connect(d->editBar, &EditBar::fullViewRequested, this, &ClipViewer::mnuFullPaneClick);
    connect(d->editBar, &EditBar::fontSizeRefused, this,
            [p](const QString &text) { showError(p->window(), tr("'%1' is not a valid integer value").arg(text)); });

    const auto applySettings = [p] {
        Settings &settings = p->settings;
        p->memo->setFont(QFont(settings.value(setting::kCommentFont), int(settings.value(setting::kCommentSize))));
        p->imageView->setScale(ImageScale(std::clamp(int(settings.value(setting::kImageScale)), 0, 2)));
    };
    applySettings();
    WordWrap1Click(settings.value(setting::kWordWrap));
    connect(&settings, &Settings::fontsLoaded, this, applySettings);
    connect(&settings, &Settings::imageScaleLoaded, this,
            [p](int scale) { p->imageView->setScale(ImageScale(std::clamp(scale, 0, 2))); });
    connect(&settings, &Settings::wordWrapLoaded, this, &ClipViewer::WordWrap1Click);
}

ClipViewer::~ClipViewer() = default;

QWidget *ClipViewer::widget() const
{
    return d->tabs;
}

void ClipViewer::ShowSelectedClip(qint64 clipId)
{
    if (d->showing)
        return;
    d->showing = true;
    guard(d->window(), [this] { SaveClipEdits(); });
    guard(d->window(), [this, clipId] {
        // A clip chosen while "Comments" is open keeps that tab and shows the clip's notes.
        if (d->tabs->currentIndex() != kCommentsTab)
            d->tabs->setCurrentIndex(kClipTab);
        d->show(clipId);
    });
    d->showing = false;
}

void ClipViewer::SaveClipEdits()
{
    guard(d->window(), [this] {
        if (!d->store.isOpen())
            return;
        d->saveContent();
        d->saveNotes(false);
    });
}

qint64 ClipViewer::shownClipId() const
{
    return d->clipId;
}

bool ClipViewer::textViewerVisible() const
{
    return d->tabs->currentIndex() == kClipTab && d->pages->currentWidget() == d->editor;
}

void ClipViewer::setWebPage(QWidget *page, std::function<void()> copySelection)
{
    if (d->webPage || !page)
        return;
    d->webPage = page;
    d->copyWebSelection = std::move(copySelection);
    d->tabs->addTab(page, tr("Web Browser"));
    d->announceCommands();
}

void ClipViewer::showWebTab()
{
    if (d->webPage)
        d->tabs->setCurrentWidget(d->webPage);
}

bool ClipViewer::webTabShowing() const
{
    return d->webPage && d->tabs->currentWidget() == d->webPage;
}

bool ClipViewer::imageViewerVisible() const
{
    return d->tabs->currentIndex() == kClipTab && d->pages->currentWidget() == d->imageView;
}

void ClipViewer::mnuSaveClick()
{
    SaveClipEdits();
}

void ClipViewer::mnuUndoClick()
{
    if (textViewerVisible()) {
        d->finishLoading();
        d->editor->undo();
    }
}

void ClipViewer::mnuPasteClick()
{
    if (textViewerVisible())
        d->pasteIntoEditor();
    else if (d->tabs->currentIndex() == kCommentsTab)
        d->pasteIntoMemo();
}

void ClipViewer::mnuClipFontClick()
{
    if (!textViewerVisible())
        return;
    d->finishLoading();
    const QFont current = d->editor->currentCharFormat().font();
    std::optional<QFont> chosen;
    if (d->chooseFont) {
        chosen = d->chooseFont(current);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, d->window(), tr("Font"));
        if (ok)
            chosen = font;
    }
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(*chosen);
    d->editor->mergeCurrentCharFormat(format);
    d->tabs->setCurrentIndex(kClipTab);
    d->editor->setFocus();
}

void ClipViewer::mnuToggleClipClick()
{
    d->tabs->setCurrentIndex(d->tabs->currentIndex() == kClipTab ? kCommentsTab : kClipTab);
}

void ClipViewer::mnuFullPaneClick()
{
    d->fullPane = !d->fullPane;
    emit fullPaneChanged(d->fullPane);
}

bool ClipViewer::fullPaneActive() const
{
    return d->fullPane;
}

void ClipViewer::WordWrap1Click(bool on)
{
    d->editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    d->editor->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ClipViewer::loadSpelling()
{
    d->spelling.loadInBackground(SpellChecker::dictionaryFor(kDictionaryFolder, QLocale::system().name()));
}

void ClipViewer::mnuSpellCheckClick()
{
    if (!textViewerVisible())
        return;
    d->finishLoading();
    d->spelling.setPersonalWordsFile(QDir(d->store.dataDirectory()).filePath(QStringLiteral("spelling-words.txt")));
    loadSpelling();
    if (!d->spelling.waitUntilReady()) {
        showError(d->window(), tr("No spelling dictionary is installed in %1.").arg(kDictionaryFolder));
        return;
    }
    SpellCheckDialog dialog(*d->editor, d->spelling, d->tabs->window());
    if (dialog.start()) {
        if (d->runSpellDialog)
            d->runSpellDialog(dialog);
        else
            dialog.exec();
    }
    if (dialog.isFinished())
        MessageBoxes::current().information(d->window(), tr("Spell Check"), tr("The spelling check is complete."));
    d->editor->setFocus();
}

void ClipViewer::setClipboard(Clipboard *clipboard)
{
    d->clipboard = clipboard;
}

bool ClipViewer::copyFromViewer()
{
    if (webTabShowing() && d->copyWebSelection) {
        d->copyWebSelection();
        return true;
    }
    if (textViewerVisible()) {
        if (!d->editor->textCursor().hasSelection())
            return false;
        d->copyText(false);
        return true;
    }
    if (!imageViewerVisible() || d->picture.isEmpty() || !d->clipboard)
        return false;
    ClipboardContent content;
    // A metafile that has been drawn is on the screen; one still being drawn is drawn again here.
    const bool drawn = d->picture.kind() == PictureBuffer::Kind::Metafile && !d->metafiles.isRunning();
    content.bitmap = drawn ? d->imageView->image() : d->picture.image();
    if (d->picture.kind() == PictureBuffer::Kind::Metafile)
        content.enhMetafile = d->picture.serialize();
    d->clipboard->write(content);
    return true;
}

bool ClipViewer::cutFromViewer()
{
    if (!textViewerVisible() || !d->editor->textCursor().hasSelection())
        return false;
    d->copyText(true);
    return true;
}

bool ClipViewer::hasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == d->tabs || d->tabs->isAncestorOf(focus));
}

void ClipViewer::FitImageToView()
{
    d->imageView->FitImageToView();
}

QTextEdit &ClipViewer::textEditor()
{
    // The clip tools work on the whole text.
    d->finishLoading();
    return *d->editor;
}

bool ClipViewer::textLoading() const
{
    return d->loading != nullptr;
}

bool ClipViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (d->loading && (watched == d->editor || watched == d->editor->viewport())) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::Drop:
            d->finishLoading();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ClipViewer::showClipTab()
{
    d->tabs->setCurrentIndex(kClipTab);
    d->editor->setFocus();
}

ClipPane::Page ClipViewer::visiblePage() const
{
    if (d->tabs->currentIndex() == kCommentsTab)
        return Page::Comments;
    if (d->tabs->currentIndex() != kClipTab)
        return Page::Other;
    return d->pages->currentWidget() == d->imageView ? Page::Picture : Page::Text;
}

QString ClipViewer::commentsText() const
{
    return d->memo->toPlainText();
}

QImage ClipViewer::shownPicture() const
{
    return d->picture.image();
}

QWidget *ClipViewer::window() const
{
    return d->tabs->window();
}

void ClipViewer::setFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser)
{
    d->chooseFont = std::move(chooser);
}

void ClipViewer::setSpellDialogRunner(std::function<void(SpellCheckDialog &)> runner)
{
    d->runSpellDialog = std::move(runner);
}

} // namespace nim
