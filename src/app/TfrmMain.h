#pragma once

#include <QMainWindow>

class QLabel;

namespace nim {

class Platform;
struct ClipboardSnapshot;

/// The main window. For now a frame that shows which desktop it runs on and how many clipboard changes
/// it has heard of.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(Platform &platform, QWidget *parent = nullptr);

private:
    void clipboardChanged(const ClipboardSnapshot &snapshot);

    Platform &m_platform;
    QLabel *m_status = nullptr;
    int m_copyCount = 0;
};

} // namespace nim
