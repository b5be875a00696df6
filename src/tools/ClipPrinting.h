#pragma once

#include "tools/PrintPages.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;

namespace nim {

class ClipPane;
class ClipStore;
class Settings;

/// Printing clips. Print and Print Preview print what the clip pane shows (the clip's rich text over as many
/// pages as it needs, its picture, or its comments) with page numbers; Print Selected Clips prints every
/// selected clip as a print job of its own, optionally with its comments. One printer serves all of them,
/// so that the page chosen in Page Setup is the one they print on.
class ClipPrinting : public QObject
{
    Q_OBJECT

public:
    ClipPrinting(ClipPane &pane, ClipStore &store, Settings &settings, QObject *parent = nullptr);
    ~ClipPrinting() override;

    /// Print ("preview" false) or Print Preview ("preview" true) of what the clip pane shows.
    void PrintIt(bool preview);
    /// Page Setup: the printer's paper, orientation and margins.
    void PageSetup1Click();
    /// Print Selected Clips: the clips in the order given, each its own print job.
    void PrintSelectedClips1Click(const QList<qint64> &clipIds);

    /// The printer every command prints on.
    QPrinter &printer();

    /// The pages Print would print now, laid out for the printer.
    PrintPages shownClipPages();

    // Seams for tests: every dialog (print, preview, page setup) runs through `runner` (default: exec());
    // the comments question is answered by `question` (default: a Yes/No box); `beforeJob` runs before each
    // print job starts (tests give each job a file of its own).
    void setDialogRunner(std::function<int(QDialog &)> runner);
    void setCommentsQuestion(std::function<bool()> question);
    void setBeforeJob(std::function<void(QPrinter &)> beforeJob);

private:
    /// Paints `pages` (those of the printer's page range, as many copies as asked) as one print job.
    void printJob(const PrintPages &pages, bool pageNumbers, bool honourRange);
    PrintPages selectedClipPages(qint64 clipId, bool withComments);
    int runDialog(QDialog &dialog);

    ClipPane &m_pane;
    ClipStore &m_store;
    Settings &m_settings;
    std::unique_ptr<QPrinter> m_printer;
    std::function<int(QDialog &)> m_runDialog;
    std::function<bool()> m_askComments;
    std::function<void(QPrinter &)> m_beforeJob;
};

} // namespace nim
