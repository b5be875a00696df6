#pragma once

#include "tools/ClipPane.h"

#include <QTextEdit>
#include <QWidget>

namespace nim::test {

/// A clip pane of a window with an editor, for the tools: tests choose the page in front and its content.
class TestPane : public ClipPane
{
public:
    TestPane()
    {
        m_window.resize(600, 400);
        m_editor = new QTextEdit(&m_window);
        m_editor->setObjectName(QStringLiteral("EditView"));
        m_editor->resize(600, 400);
    }

    QTextEdit &textEditor() override { return *m_editor; }
    void showClipTab() override
    {
        ++clipTabShown;
        if (page != Page::Picture)
            page = Page::Text;
        m_editor->setFocus();
    }
    Page visiblePage() const override { return page; }
    QString commentsText() const override { return comments; }
    QImage shownPicture() const override { return picture; }
    QWidget *window() const override { return const_cast<QWidget *>(&m_window); }

    Page page = Page::Text;
    QString comments;
    QImage picture;
    int clipTabShown = 0;

private:
    QWidget m_window;
    QTextEdit *m_editor = nullptr;
};

} // namespace nim::test
