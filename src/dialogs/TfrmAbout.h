#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace nim {

/// Memory figures for the About box, in KiB.
struct MemoryUsage
{
    qint64 physicalUsed = 0;
    qint64 physicalTotal = 0;
    qint64 swapUsed = 0;
    qint64 swapTotal = 0;
};

/// Reads the text of /proc/meminfo: physical used = MemTotal − MemAvailable (MemFree on kernels without
/// MemAvailable), swap used = SwapTotal − SwapFree. Missing or unreadable lines count as 0.
MemoryUsage parseMemInfo(const QString &text);
/// parseMemInfo of the file at `path`; all zero when it cannot be read.
MemoryUsage readMemoryUsage(const QString &path = QStringLiteral("/proc/meminfo"));
/// "<used>K / <total>K".
QString memoryUsageText(qint64 usedKiB, qint64 totalKiB);

/// "About Nimbrelle": name, version, the System Info group (hidden until asked for) and the credits box.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kHeight = 315;
    static constexpr int kHeightWithInfo = 423;
    static constexpr int kButtonTop = 252;
    static constexpr int kButtonTopWithInfo = 364;

    /// `copyCount` is the number of clipboard changes seen since start; memory is read from `memInfoPath`.
    explicit TfrmAbout(int copyCount, QWidget *parent = nullptr,
                       const QString &memInfoPath = QStringLiteral("/proc/meminfo"));

    /// The built-in browser component's version for the System Info group; empty: "None, or < 4".
    void setBrowserVersion(const QString &version);
    /// Shows or hides the System Info group, resizes the box and centres it again over its parent.
    void toggleSystemInfo();
    bool systemInfoShown() const { return m_infoShown; }
    /// Opens the acknowledgements box; exec() unless replaced (tests read it instead).
    void setCreditsRunner(std::function<void(QDialog &)> runner) { m_runCredits = std::move(runner); }
    void showCredits();

    QPushButton *okButton() const { return m_ok; }
    QPushButton *systemInfoButton() const { return m_sysInfo; }
    QPushButton *creditsButton() const { return m_credits; }
    QGroupBox *systemInfoGroup() const { return m_group; }

private:
    void placeButtons(int top);
    void recentre();
    QLabel *addInfoRow(int row, const QString &caption, const QString &value);

    QGroupBox *m_group = nullptr;
    QLabel *m_browserVersion = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_sysInfo = nullptr;
    QPushButton *m_credits = nullptr;
    bool m_infoShown = false;
    std::function<void(QDialog &)> m_runCredits;
};

} // namespace nim
