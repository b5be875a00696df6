#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace nim {

/// The start-up window: a borderless 404 × 212 box centred on the screen with the splash picture and a
/// progress bar along the bottom. Without the picture it says so in its place; start-up goes on either way.
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    /// Loads "splash40.jpg" from `programFolder` and centres the window on the primary screen.
    explicit TfrmSplash(const QString &programFolder, QWidget *parent = nullptr);

    /// Shows the window and paints it before returning, so it is on screen while start-up blocks the event loop.
    void showNow();
    /// Moves the bar to `percent` (0–100) and paints the window now, without waiting for the event loop.
    void setProgress(int percent);
    /// The value the bar shows.
    int progress() const;
    /// Whether the picture was found and read.
    bool imageLoaded() const { return m_imageLoaded; }
    /// The text shown in place of the picture; empty when the picture is shown.
    QString panelText() const;

private:
    QLabel *m_panel = nullptr;
    QProgressBar *m_bar = nullptr;
    bool m_imageLoaded = false;
};

} // namespace nim
