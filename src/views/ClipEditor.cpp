#include "views/ClipEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace nim {

ClipEditor::ClipEditor(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("EditView"));
    setTabChangesFocus(false);
    setAcceptRichText(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QString ClipEditor::addressAt(const QString &line, int position)
{
    qsizetype from = 0;
    while (from < line.size()) {
        const qsizetype plain = line.indexOf(QLatin1String("http://"), from);
        const qsizetype secure = line.indexOf(QLatin1String("https://"), from);
        qsizetype start = plain;
        if (start < 0 || (secure >= 0 && secure < start))
            start = secure;
        if (start < 0 || start > position)
            return QString();
        qsizetype end = start;
        while (end < line.size() && !line.at(end).isSpace())
            ++end;
        if (position < end)
            return line.mid(start, end - start);
        from = end;
    }
    return QString();
}

QString ClipEditor::addressAtPoint(const QPoint &viewportPoint) const
{
    const QTextCursor cursor = cursorForPosition(viewportPoint);
    const QTextBlock block = cursor.block();
    if (!block.isValid())
        return QString();
    // cursorForPosition gives the gap nearest to the point; the character under the point is the one after it
    // when the point lies right of the gap, else the one before.
    int position = cursor.positionInBlock();
    const QRect caret = cursorRect(cursor);
    if (viewportPoint.x() < caret.left())
        --position;
    if (position < 0 || position >= block.length() - 1)
        return QString();
    return addressAt(block.text(), position);
}

void ClipEditor::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        if (!isReadOnly())
            emit pasteRequested();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ClipEditor::mousePressEvent(QMouseEvent *event)
{
    // A middle-button press would paste the desktop's selection, a read that can block on its owner.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && m_overAddress) {
        const QString address = addressAtPoint(event->position().toPoint());
        if (!address.isEmpty()) {
            event->accept();
            emit addressClicked(address);
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void ClipEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void ClipEditor::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    const bool over = event->buttons() == Qt::NoButton && !addressAtPoint(event->position().toPoint()).isEmpty();
    if (over != m_overAddress) {
        m_overAddress = over;
        viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
}

void ClipEditor::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    emit focusEntered();
}

void ClipEditor::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    emit focusLeft();
}

} // namespace nim
