#include "dialogs/SettingsFields.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace nim {

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

HotkeyField::HotkeyField(QWidget *parent)
    : QLineEdit(parent)
{
    // The text comes from the keys pressed, never from typing or pasting.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool HotkeyField::setHotkeyText(const QString &text)
{
    if (text.isEmpty() || !parseShortcut(text)) {
        clear();
        return text.isEmpty();
    }
    setText(text);
    return true;
}

bool HotkeyField::event(QEvent *event)
{
    // Combinations with Tab are hotkeys like any other; Tab alone still moves the focus.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HotkeyField::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    const int key = event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : event->key();
    if (isModifierKey(key) || (event->modifiers() & Qt::MetaModifier))
        return; // the Super key cannot be part of a stored hotkey
    Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        clear();
        return;
    }
    if (m_requireModifier && modifiers == Qt::NoModifier)
        modifiers = Qt::ControlModifier;
    const QString text = shortcutText(modifiers, Qt::Key(key));
    if (!text.isEmpty()) {
        setText(text);
        setModified(true);
    }
}

// ---------------------------------------------------------------------------------------------------------

NumberField::NumberField(qint64 minimum, qint64 maximum, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Wide enough for five digits next to the arrows.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 24);
}

QString NumberField::text() const
{
    return lineEdit()->text();
}

void NumberField::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void NumberField::stepBy(int steps)
{
    bool ok = false;
    const qint64 current = text().toLongLong(&ok);
    const qint64 next = ok ? std::clamp(current + steps, m_minimum, m_maximum) : m_minimum;
    setText(QString::number(next));
}

QValidator::State NumberField::validate(QString &input, int &) const
{
    const bool digits = std::all_of(input.cbegin(), input.cend(),
                                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return digits ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

QLineEdit *digitsField(const QString &objectName, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->setMaximumWidth(80);
    return field;
}

} // namespace nim
