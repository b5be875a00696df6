#include "views/ClipEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace nim {

namespace {

/// How far from the pointer an address may begin or end.
constexpr int kAddressReach = 2048;

} // namespace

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
    const int length = block.length() - 1;
    if (position < 0 || position >= length)
        return QString();
    // Only the text around the pointer is read: a paragraph can be a whole long clip, and this runs on every
    // move of the mouse.
    const int from = std::max(0, position - kAddressReach);
    const int to = std::min(length, position + kAddressReach);
    QTextCursor around(document());
    around.setPosition(block.position() + from);
    around.setPosition(block.position() + to, QTextCursor::KeepAnchor);
    return addressAt(around.selectedText(), position - from);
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
