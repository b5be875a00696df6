#pragma once

#include "uikit/MessageBoxes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nim {

/// Message boxes for tests: every box is recorded instead of shown, and questions get scripted answers, so no
/// modal loop ever runs. In place of the real boxes for as long as it lives.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    enum class Kind
    {
        Critical,
        Warning,
        Information,
        Question,       ///< a Yes/No question with the question mark
        WarningQuestion ///< a Yes/No question with the warning sign
    };

    struct Box
    {
        Kind kind;
        QString title;
        QString text;
        QWidget *parent;
    };

    FakeMessageBoxes()
        : m_previous(install(this))
    {}
    ~FakeMessageBoxes() override { install(m_previous); }
    FakeMessageBoxes(const FakeMessageBoxes &) = delete;
    FakeMessageBoxes &operator=(const FakeMessageBoxes &) = delete;

    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        record({Kind::Critical, title, text, parent});
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        record({Kind::Warning, title, text, parent});
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        record({Kind::Information, title, text, parent});
    }
    bool question(QWidget *parent, const QString &title, const QString &text, Sign sign, bool) override
    {
        record({sign == Sign::Warning ? Kind::WarningQuestion : Kind::Question, title, text, parent});
        return m_nextAnswers.isEmpty() ? m_answer : m_nextAnswers.takeFirst();
    }

    /// The answer to every question without a queued one: true (Yes) until changed.
    void setAnswer(bool yes) { m_answer = yes; }
    /// Queues the answer to the next question.
    void answerNext(bool yes) { m_nextAnswers.append(yes); }
    /// Called as each box is recorded (for example to fail the test, or to run events while a box is "up").
    void setOnShow(std::function<void(const Box &)> onShow) { m_onShow = std::move(onShow); }

    /// Every box shown so far, oldest first.
    const QList<Box> &boxes() const { return m_boxes; }
    /// The texts of the boxes shown so far.
    QStringList texts() const
    {
        QStringList list;
        for (const Box &box : m_boxes)
            list.append(box.text);
        return list;
    }
    /// Forgets the boxes shown so far (the answers stay).
    void clear() { m_boxes.clear(); }

private:
    void record(const Box &box)
    {
        m_boxes.append(box);
        if (m_onShow)
            m_onShow(box);
    }

    MessageBoxes *m_previous;
    QList<Box> m_boxes;
    QList<bool> m_nextAnswers;
    bool m_answer = true;
    std::function<void(const Box &)> m_onShow;
};

} // namespace nim
