#include "tools/TfrmFind.h"

#include "platform/Log.h"
#include "store/DbError.h"
#include "tools/ClipSearch.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nim {

namespace {

// The choices keep the blanks they were always written with.
constexpr const char *kFields[] = {
    QT_TRANSLATE_NOOP("nim::TfrmFind", "Text "), QT_TRANSLATE_NOOP("nim::TfrmFind", "Name "),
    QT_TRANSLATE_NOOP("nim::TfrmFind", "Window"), QT_TRANSLATE_NOOP("nim::TfrmFind", "URL     "),
    QT_TRANSLATE_NOOP("nim::TfrmFind", "Comments")};
constexpr const char *kScopes[] = {QT_TRANSLATE_NOOP("nim::TfrmFind", "Current Category"),
                                   QT_TRANSLATE_NOOP("nim::TfrmFind", "All Categories")};

/// The progress text is repainted at most this often while clips are read one by one.
constexpr qint64 kProgressPaintMs = 100;

QButtonGroup *radioGroup(QWidget *owner, QGroupBox *box, const char *const *texts, int count, int columns)
{
    auto *group = new QButtonGroup(owner);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(TfrmFind::tr(texts[i]), box);
        group->addButton(button, i);
        grid->addWidget(button, i / columns, i % columns);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

TfrmFind::TfrmFind(ClipStore &store, Hooks hooks, QWidget *mainWindow)
    : QDialog(mainWindow)
    , m_store(store)
    , m_hooks(std::move(hooks))
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find"));
    setModal(true);

    auto *searchFor = new QGroupBox(tr("Search For : "), this);
    m_txtFind = new QLineEdit(searchFor);
    m_txtFind->setObjectName(QStringLiteral("txtFind"));
    (new QVBoxLayout(searchFor))->addWidget(m_txtFind);

    auto *fields = new QGroupBox(tr("Search : "), this);
    fields->setObjectName(QStringLiteral("rgSrch"));
    m_rgSrch = radioGroup(this, fields, kFields, int(std::size(kFields)), 3);
    auto *scopes = new QGroupBox(tr("Categories : "), this);
    scopes->setObjectName(QStringLiteral("rgCat"));
    m_rgCat = radioGroup(this, scopes, kScopes, int(std::size(kScopes)), 2);

    auto *buttons = new QDialogButtonBox(this);
    m_btnFind = buttons->addButton(tr("Find Now"), QDialogButtonBox::ActionRole);
    m_btnFind->setObjectName(QStringLiteral("btnFind"));
    m_btnFind->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnFind, &QPushButton::clicked, this, &TfrmFind::btnFindClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchFor);
    layout->addWidget(fields);
    layout->addWidget(scopes);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmFind::showEvent(QShowEvent *event)
{
    if (m_mainWindow)
        move(m_mainWindow->pos() + QPoint(15, 90));
    m_txtFind->setFocus();
    QDialog::showEvent(event);
}

void TfrmFind::btnFindClick()
{
    ClipSearch::Query query;
    query.text = m_txtFind->text();
    query.field = ClipSearch::Field(std::max(0, m_rgSrch->checkedId()));
    query.categoryId = m_rgCat->checkedId() == 1 ? kAllCategories
                       : m_hooks.currentCategory ? m_hooks.currentCategory()
                                                 : kAllCategories;

    QList<Clip> clips;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Clips the index cannot answer for are read one at a time; the count shows that work goes on.
        QElapsedTimer painted;
        painted.start();
        const auto progress = [this, &painted](qint64 row) {
            if (!m_hooks.statusText || painted.elapsed() < kProgressPaintMs)
                return;
            painted.restart();
            m_hooks.statusText(tr("Searching Item %1        ").arg(row));
        };
        QString failure;
        try {
            clips = ClipSearch(m_store).find(query, progress);
        } catch (const std::exception &error) {
            // A database that cannot answer is no "no match": the dialog stays open and says what went wrong.
            qCWarning(lcTools, "the search failed: %s", error.what());
            failure = errorMessage(error);
        }
        QApplication::restoreOverrideCursor();
        if (!failure.isEmpty()) {
            const QString message = tr("The search failed: %1").arg(failure);
            if (m_hooks.showError)
                m_hooks.showError(message);
            else if (m_hooks.message)
                m_hooks.message(message);
            return;
        }
    }
    const QString status = tr("Search Results - %1 items        ").arg(clips.size());
    if (m_hooks.showResults)
        m_hooks.showResults(clips, status);
    if (clips.isEmpty()) {
        if (m_hooks.message)
            m_hooks.message(tr("No details match your criteria."));
        return;
    }
    if (query.field == ClipSearch::Field::Comments && m_hooks.showComments)
        m_hooks.showComments();
    accept();
}

} // namespace nim
