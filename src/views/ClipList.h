#pragma once

#include "views/Commands.h"

#include "tools/ClipExport.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace nim {

class ClipStore;
class Settings;
struct Clip;

/// The clip list of the main window: the clips of the shown category in a model/view report list with the
/// columns Name, Size, Date, Window, Type, URL, Hotkey and ID; sorting, selection, delete with the trash
/// rule, drag to the tree, the hotkey-only filter and the status text.
class ClipList : public QObject
{
    Q_OBJECT

public:
    ClipList(ClipStore &store, Settings &settings, QWidget *parentWidget);
    ~ClipList() override;

    /// The list control, for the main window's layout (object name "lstDetails").
    QWidget *widget() const;

    /// Shows the clips of a category, newest first (or sorted as the user last chose).
    void LoadClipList(qint64 categoryId, const QString &categoryName);
    /// The store moved to another folder: pictures are read from there from now on.
    void storeMoved();
    /// Shows search results in place of the category's clips, with `status` in the status text; the list
    /// keeps them until it is next loaded.
    void showClips(const QList<Clip> &clips, const QString &status);
    /// The rows in their current order, as an export writes them.
    ExportList exportRows() const;
    /// A clip was just stored in the shown category: a new row at the top, selected and shown.
    void insertClip(qint64 clipId);
    /// A clip of the shown category changed (text appended, properties edited): its row is read again.
    void refreshClip(qint64 clipId);
    /// The ids of the selected rows, in list order.
    QList<qint64> selectedClipIds() const;
    /// The clip of the focused row, or 0.
    qint64 currentClipId() const;
    void ClearListSelection();
    /// Selects the row of a clip and shows it.
    void selectClip(qint64 clipId);
    /// The first selected row, or -1; the number of rows; the clip of a row (0 outside the list).
    int selectedRow() const;
    int rowCount() const;
    qint64 clipIdAt(int row) const;
    /// Selects only this row and shows its clip; a row outside the list does nothing.
    void selectRow(int row);
    /// The Trash category id, for the delete rule.
    void setTrashCategoryId(qint64 trashId);
    void setModalBusy(bool busy);

    // Commands of the list, its popup and the menus.
    void mnuNewClick();
    void mnuDeleteClick();
    void mnuSelectAllClick();
    /// Refresh: asks the main window to rebuild the tree (which reloads the list), then shows the first clip.
    void mnuRefreshClick();
    void mnuHotkeyOnlyClick(bool on);

    /// Sorts as a click on header section `column` does: the same sort column again inverts the direction.
    void lstDetailsColumnClick(int column);
    /// Selects the first row, when there is one, and shows its clip (start-up and Refresh).
    void selectFirstRow();
    /// Removes the rows of clips that left the shown category (dragged to another one), without a reload.
    void removeClips(const QList<qint64> &clipIds);
    /// Whether the built-in web pane exists ("View as HTML" is offered for text clips only then).
    void setWebPaneAvailable(bool available);
    /// The URL cell of the row whose clip is shown, trimmed; empty when none.
    QString selectedUrl() const;
    /// The category whose clips are listed (0: none).
    qint64 shownCategoryId() const;
    /// Widths of the columns Name to Hotkey, for the saved layout.
    QList<int> columnWidths() const;
    /// Sets the widths of the columns Name to Hotkey from the saved layout; the id column stays hidden.
    void setColumnWidths(const QList<int> &widths);

signals:
    /// The focused clip changed (0: none): the viewer shows it.
    void clipSelected(qint64 clipId);
    /// A clip command was enabled or disabled as the selection changed.
    void commandEnabledChanged(nim::Command command, bool enabled);
    /// Text for the status bar's category panel (name and clip count).
    void statusTextChanged(const QString &text);
    /// Clips were deleted or moved to Trash (the capture repeat filter forgets its last text).
    void clipsDeleted();
    /// Refresh was chosen: the tree saves and rebuilds, then selects the default category again.
    void refreshRequested();
    /// A URL cell was clicked.
    void urlClicked(const QString &url);
    /// Double-click or Enter on a row asks for a command (Item Properties or Copy, as DblClick says).
    void commandRequested(nim::Command command);
    /// "New (Manual Entry)" made this clip and selected it: the editor takes the focus for typing.
    void manualEntryCreated(qint64 clipId);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
