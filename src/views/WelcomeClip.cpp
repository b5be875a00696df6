#include "views/WelcomeClip.h"
#include "richtext/RtfWriter.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace nim {

namespace {

class Writer
{
public:
    explicit Writer(QTextDocument &document)
        : m_cursor(&document)
    {}

    void heading(const QString &text, int pointSize)
    {
        QTextCharFormat format = base();
        format.setFontPointSize(pointSize);
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(0, 0, 128));
        paragraph(text, format);
    }

    void text(const QString &text) { paragraph(text, base()); }

    /// A paragraph that starts with a short bold lead-in.
    void topic(const QString &lead, const QString &text)
    {
        startParagraph();
        QTextCharFormat bold = base();
        bold.setFontWeight(QFont::Bold);
        m_cursor.insertText(lead + QLatin1Char(' '), bold);
        m_cursor.insertText(text, base());
    }

private:
    static QTextCharFormat base()
    {
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Arial")});
        format.setFontPointSize(10);
        format.setFontWeight(QFont::Normal);
        format.setForeground(Qt::black);
        return format;
    }

    void startParagraph()
    {
        QTextBlockFormat block;
        block.setBottomMargin(6);
        if (m_first) {
            m_cursor.setBlockFormat(block);
            m_first = false;
        } else {
            m_cursor.insertBlock(block);
        }
    }

    void paragraph(const QString &text, const QTextCharFormat &format)
    {
        startParagraph();
        m_cursor.insertText(text, format);
    }

    QTextCursor m_cursor;
    bool m_first = true;
};

} // namespace

QString WelcomeClip::name()
{
    return tr("Welcome to Nimbrelle");
}

QByteArray WelcomeClip::rtf()
{
    QTextDocument document;
    Writer out(document);
    out.heading(tr("Welcome to Nimbrelle 4.0"), 16);
    out.heading(tr("Overview"), 12);
    out.topic(tr("Clips."), tr("Every item you copy to the clipboard, text or picture, is recorded as a clip. "
                               "Nimbrelle keeps them all, so nothing you copied is lost."));
    out.topic(tr("Web addresses."),
              tr("Nimbrelle remembers the address of the page a clip was copied from. Addresses in "
                 "the clip list and in the text of a clip can be clicked to open them in your web "
                 "browser, or in the built-in web browser when it is available."));
    out.topic(tr("Categories."),
              tr("The pane on the left holds your categories. New clips go into the default "
                 "category, shown in bold with an open folder. Use \"New Category\" in the "
                 "Categories menu to add a category and \"Set as Default\" to choose where new clips "
                 "go; the same commands are in the pane's popup menu (right mouse button). Drag "
                 "clips from the list onto a category to file them there."));
    out.topic(tr("The clip list."),
              tr("The list shows the clips of the selected category with their name, size, date, "
                 "source window, type and address. Click a column header to sort by that column. "
                 "Copy a clip to put it back on the clipboard. Item Properties sets a clip's hotkey, "
                 "comments, title and address."));
    out.topic(tr("The viewer."), tr("The selected clip is shown below the list. Pictures are read only; text clips "
                                    "can be edited with the editor toolbar, and the Save button stores your changes."));
    out.topic(tr("Tabs."), tr("Three tabs sit under the viewer: Clip shows the clip, Comments holds your notes on "
                              "it, and Web Browser shows the page it came from."));
    out.topic(tr("Capture rules."), tr("Rules in Tools > Filters / Rules can file clips into categories, skip them or "
                                       "change their text as they are captured."));
    out.topic(tr("And more."), tr("Merge several clips into one, print clips, save them to files, send them by "
                                  "e-mail, export the list of a category and paste clips with hotkeys."));
    out.text(tr("The help file (F1) tells you more, and Tools > Options lets you set Nimbrelle up "
                "the way you like it."));
    return RtfWriter::write(document);
}

} // namespace nim
