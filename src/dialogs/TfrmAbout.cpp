#include "dialogs/TfrmAbout.h"
#include "Version.h"
#include "uikit/DialogPlacement.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace nim {

namespace {

constexpr int kWidth = 380;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kGroupTop = 244;
constexpr int kGroupHeight = 112;
constexpr int kRowHeight = 22;

} // namespace

MemoryUsage parseMemInfo(const QString &text)
{
    qint64 memTotal = 0, memFree = 0, memAvailable = -1, swapTotal = 0, swapFree = 0;
    static const QRegularExpression line(QStringLiteral("^(\\w+):\\s*(\\d+)"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        bool ok = false;
        const qint64 value = match.captured(2).toLongLong(&ok);
        if (!ok)
            continue;
        if (name == u"MemTotal")
            memTotal = value;
        else if (name == u"MemFree")
            memFree = value;
        else if (name == u"MemAvailable")
            memAvailable = value;
        else if (name == u"SwapTotal")
            swapTotal = value;
        else if (name == u"SwapFree")
            swapFree = value;
    }
    const qint64 available = memAvailable >= 0 ? memAvailable : memFree;
    MemoryUsage usage;
    usage.physicalTotal = memTotal;
    usage.physicalUsed = qBound<qint64>(0, memTotal - available, memTotal);
    usage.swapTotal = swapTotal;
    usage.swapUsed = qBound<qint64>(0, swapTotal - swapFree, swapTotal);
    return usage;
}

MemoryUsage readMemoryUsage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Files under /proc report a size of 0, so read to the end rather than by size.
    return parseMemInfo(QString::fromLatin1(file.readAll()));
}

QString memoryUsageText(qint64 usedKiB, qint64 totalKiB)
{
    return QString::number(usedKiB) + QStringLiteral("K / ") + QString::number(totalKiB) + QStringLiteral("K");
}

TfrmAbout::TfrmAbout(int copyCount, QWidget *parent, const QString &memInfoPath)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Nimbrelle"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    auto *name = new QLabel(QString::fromLatin1(kProgramName), this);
    name->setObjectName(QStringLiteral("lblProduct"));
    QFont nameFont = name->font();
    nameFont.setPointSize(28);
    nameFont.setItalic(true);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(0, 24, kWidth, 60);

    auto *version = new QLabel(tr("Version %1").arg(QString::fromLatin1(kProgramVersion)), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(0, 92, kWidth, 20);

    auto *about = new QLabel(tr("A clipboard manager for the Linux desktop.\nEvery copy is kept, "
                                "sorted into categories and ready to paste again."),
                             this);
    about->setObjectName(QStringLiteral("lblAbout"));
    about->setAlignment(Qt::AlignCenter);
    about->setWordWrap(true);
    about->setGeometry(20, 130, kWidth - 40, 90);

    m_group = new QGroupBox(tr("System Info : "), this);
    m_group->setObjectName(QStringLiteral("grpSysInfo"));
    m_group->setGeometry(12, kGroupTop, kWidth - 24, kGroupHeight);
    const MemoryUsage memory = readMemoryUsage(memInfoPath);
    addInfoRow(0, tr("Virtual memory usage : "), memoryUsageText(memory.swapUsed, memory.swapTotal))
        ->setObjectName(QStringLiteral("lblVirtual"));
    addInfoRow(1, tr("Physical memory usage : "), memoryUsageText(memory.physicalUsed, memory.physicalTotal))
        ->setObjectName(QStringLiteral("lblPhysical"));
    m_browserVersion = addInfoRow(2, tr("Internet Explorer Version :"), QString());
    m_browserVersion->setObjectName(QStringLiteral("lblBrowser"));
    setBrowserVersion(QString());
    addInfoRow(3, tr("Number of Copies Made :"), QString::number(copyCount))
        ->setObjectName(QStringLiteral("lblCopies"));
    m_group->hide();

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(tr("System Info"), this);
    m_sysInfo->setObjectName(QStringLiteral("btnSysInfo"));
    m_credits = new QPushButton(tr("Credits"), this);
    m_credits->setObjectName(QStringLiteral("btnCredits"));
    placeButtons(kButtonTop);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_sysInfo, &QPushButton::clicked, this, &TfrmAbout::toggleSystemInfo);
    connect(m_credits, &QPushButton::clicked, this, &TfrmAbout::showCredits);
}

QLabel *TfrmAbout::addInfoRow(int row, const QString &caption, const QString &value)
{
    const int top = 22 + row * kRowHeight;
    auto *label = new QLabel(caption, m_group);
    label->setGeometry(10, top, 170, kRowHeight);
    auto *field = new QLabel(value, m_group);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    field->setGeometry(180, top, m_group->width() - 190, kRowHeight);
    return field;
}

void TfrmAbout::setBrowserVersion(const QString &version)
{
    m_browserVersion->setText(version.isEmpty() ? tr("None, or < 4") : version);
    m_browserVersion->setToolTip(m_browserVersion->text()); // the whole text where the row is too narrow
}

void TfrmAbout::placeButtons(int top)
{
    const int gap = (kWidth - 3 * kButtonWidth) / 4;
    m_ok->setGeometry(gap, top, kButtonWidth, kButtonHeight);
    m_sysInfo->setGeometry(2 * gap + kButtonWidth, top, kButtonWidth, kButtonHeight);
    m_credits->setGeometry(3 * gap + 2 * kButtonWidth, top, kButtonWidth, kButtonHeight);
}

void TfrmAbout::toggleSystemInfo()
{
    m_infoShown = !m_infoShown;
    m_group->setVisible(m_infoShown);
    setFixedSize(kWidth, m_infoShown ? kHeightWithInfo : kHeight);
    placeButtons(m_infoShown ? kButtonTopWithInfo : kButtonTop);
    recentre();
}

void TfrmAbout::recentre()
{
    if (const QWidget *owner = parentWidget())
        centerOver(*this, *owner->window());
}

void TfrmAbout::showCredits()
{
    QDialog box(this);
    box.setObjectName(QStringLiteral("frmCredits"));
    box.setWindowTitle(tr("Credits"));
    // Only the libraries the program links and uses.
    auto *text = new QLabel(tr("<p><b>Nimbrelle</b> is built with the work of others. Thank you to:</p>"
                               "<ul>"
                               "<li><b>Qt</b> &mdash; the application framework (The Qt Company and contributors)</li>"
                               "<li><b>SQLite</b> &mdash; the clip database (public domain)</li>"
                               "<li><b>PCRE2</b> &mdash; the regular expressions of the capture rules (Philip Hazel "
                               "and contributors)</li>"
                               "<li><b>Hunspell</b> &mdash; spell checking (L&aacute;szl&oacute; N&eacute;meth and "
                               "contributors)</li>"
                               "<li><b>libemf2svg</b> &mdash; drawing Windows metafile pictures</li>"
                               "<li><b>QtKeychain</b> &mdash; keeping the mail password in the desktop's secret "
                               "store</li>"
                               "</ul>"),
                            &box);
    text->setObjectName(QStringLiteral("lblCredits"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(buttons);
    box.setFixedWidth(360);
    box.adjustSize();
    centerOver(box, *this);
    if (m_runCredits)
        m_runCredits(box);
    else
        box.exec();
}

} // namespace nim
