#pragma once

#include "platform/KeyNames.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QString>

namespace nim {

/// A field that records the key combination pressed in it as a hotkey setting's text. Pressing only
/// modifiers changes nothing; Backspace alone empties the field; Tab moves on as everywhere.
class HotkeyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit HotkeyField(QWidget *parent = nullptr);

    /// A key pressed without a modifier is taken with Ctrl (the paste picker's field).
    void setRequireModifier(bool require) { m_requireModifier = require; }
    /// Shows a stored text; one that names no key leaves the field empty and returns false.
    bool setHotkeyText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_requireModifier = false;
};

/// A number field with arrows: typing takes digits only and is not range-checked (the field may also be left
/// empty), the arrows step within their bounds.
class NumberField : public QAbstractSpinBox
{
    Q_OBJECT

public:
    NumberField(qint64 minimum, qint64 maximum, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    qint64 m_minimum;
    qint64 m_maximum;
};

/// A field that takes digits only, typed or pasted; editing keys still work.
QLineEdit *digitsField(const QString &objectName, QWidget *parent);

} // namespace nim
