#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace nim {

/// Progress of a long change of a big text: a progress window, shown at once when the text is big enough
/// for the change to take a noticeable time, and nothing at all otherwise. Only the progress window is
/// repainted while the work runs; no other event is handled, so the text cannot change under the work.
class TextProgress
{
public:
    /// Texts of at least this many characters show progress.
    static constexpr qsizetype kBigText = 500'000;

    TextProgress(QWidget *parent, const QString &label, qsizetype textSize, int steps);
    ~TextProgress();
    TextProgress(const TextProgress &) = delete;
    TextProgress &operator=(const TextProgress &) = delete;

    /// `done` of the steps are done; the window is repainted.
    void setDone(int done);
    /// True when a window is shown.
    bool shown() const { return m_dialog != nullptr; }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace nim
