#pragma once

#include "platform/Desktop.h"
#include "store/Clip.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QTextEdit;
class QLabel;
class QStackedWidget;

namespace nim {

class ClipStore;
class PasteEngine;
class Settings;

/// The preview window of the paste picker: the content of one clip, text or picture.
class PickerPreview : public QWidget
{
    Q_OBJECT

public:
    explicit PickerPreview(QWidget *parent = nullptr);
    /// Shows the clip's content; a clip that cannot be read shows a short note instead.
    void showClip(const Clip &clip, const QByteArray &content);
    /// Shows a short note instead of a clip (why its content cannot be shown).
    void showNote(const QString &note);
    /// The text shown (empty for a picture).
    QString shownText() const;
    /// True when a picture is shown.
    bool showsPicture() const;

private:
    QStackedWidget *m_pages;
    QTextEdit *m_text;
    QLabel *m_picture;
};

/// The paste picker's window: the newest clips in a borderless list at the caret. Enter, a double click or
/// "Paste &Item" accepts the selected row; Esc, or a click anywhere else (it is a popup), closes it without a
/// paste.
class TfrmCTRLV : public QDialog
{
    Q_OBJECT

public:
    /// The row images: text-like, picture, web address, file list, metafile.
    enum Image
    {
        kTextImage = 0,
        kBitmapImage = 1,
        kUrlImage = 2,
        kFilesImage = 3,
        kMetafileImage = 4
    };
    /// The item data role holding a row's clip id; Qt::UserRole + 1 holds its image number.
    static constexpr int kClipIdRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;

    explicit TfrmCTRLV(QWidget *parent = nullptr);
    ~TfrmCTRLV() override;

    /// Fills the list, newest first, and selects the first row.
    void setClips(const QList<Clip> &clips);
    /// The clip of the selected row, or 0.
    qint64 chosenClipId() const;
    /// The image number a clip's row gets.
    static int imageFor(const Clip &clip);
    QListWidget *list() const { return m_list; }
    /// Where previews read a clip's content from.
    void setContentReader(std::function<QByteArray(qint64)> reader) { m_readContent = std::move(reader); }
    /// "Item &Preview": shows the preview of the selected row (and keeps it following the selection).
    void showPreview();
    PickerPreview *preview() const { return m_preview; }
    QMenu *popupMenu() const { return m_popup; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshPreview();
    void closePreview();

    QListWidget *m_list;
    QMenu *m_popup;
    QPointer<PickerPreview> m_preview;
    std::function<QByteArray(qint64)> m_readContent;
    QList<Clip> m_clips;
    bool m_clickedAway = false;
};

/// The top-left corner that keeps a window of `size` wholly on `screen` and clear of the task bar, as near
/// to `wanted` as it can be.
QPoint placeClearOfTaskbar(const QPoint &wanted, const QSize &size, const QRect &screen, const TaskbarInfo &taskbar);

/// Runs the paste picker: one at a time, at the caret of the program in front, pasting the chosen clip into
/// that program.
class PastePicker : public QObject
{
    Q_OBJECT

public:
    /// `trashCategoryId` answers which category the picker leaves out while the trash is hidden.
    PastePicker(ClipStore &store, const Settings &settings, Desktop &desktop, PasteEngine &engine,
                std::function<qint64()> trashCategoryId, QObject *parent = nullptr);
    ~PastePicker() override;

    /// Opens the picker (or, with one of our windows in front, pastes as a plain Ctrl+V would).
    void run();
    /// The picker while it is open (for tests and for closing it); null otherwise.
    TfrmCTRLV *window() const { return m_window; }
    /// Replaces the modal run of the window (default: exec()); tests answer through it.
    void setRunner(std::function<int(TfrmCTRLV &)> runner) { m_runner = std::move(runner); }

signals:
    /// The picker is about to open: the main window gets out of the way.
    void aboutToOpen();
    /// The picker cannot open for a reason the user must hear (the clips cannot be listed).
    void failed(const QString &message);

private:
    ClipStore &m_store;
    const Settings &m_settings;
    Desktop &m_desktop;
    PasteEngine &m_engine;
    std::function<qint64()> m_trashCategoryId;
    QPointer<TfrmCTRLV> m_window;
    std::function<int(TfrmCTRLV &)> m_runner;
    bool m_running = false;
};

} // namespace nim
