#pragma once

#include <QString>
#include <QTextEdit>

namespace nim {

/// The rich-text editor of the viewer ("EditView"). Pasting never reads the desktop clipboard directly (that can
/// block on another program): paste keys ask the owner to paste. Web addresses show a pointing hand and a
/// left-button press on one asks for it to be opened.
class ClipEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClipEditor(QWidget *parent = nullptr);

    /// The web address of `line` ("http://" or "https://" up to the next blank or the line's end) that covers
    /// character `position`; empty when none does.
    static QString addressAt(const QString &line, int position);
    /// The web address under a point of the viewport; empty when there is none.
    QString addressAtPoint(const QPoint &viewportPoint) const;

signals:
    /// A paste key was pressed in the editor.
    void pasteRequested();
    /// The editor lost the input focus.
    void focusLeft();
    /// The editor got the input focus.
    void focusEntered();
    /// A web address was clicked.
    void addressClicked(const QString &address);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_overAddress = false;
};

} // namespace nim
