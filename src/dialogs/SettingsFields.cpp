#include "dialogs/SettingsFields.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <array>

namespace nim {

namespace {

struct NamedKey
{
    Qt::Key key;
    const char *name;
};

// Keys whose names differ from Qt's own, and the ones a hotkey commonly uses, in the order a name is looked up.
constexpr std::array kNamedKeys = {
    NamedKey{Qt::Key_Backspace, "BkSp"}, NamedKey{Qt::Key_Tab, "Tab"},       NamedKey{Qt::Key_Return, "Enter"},
    NamedKey{Qt::Key_Enter, "Enter"},    NamedKey{Qt::Key_Escape, "Esc"},    NamedKey{Qt::Key_Space, "Space"},
    NamedKey{Qt::Key_PageUp, "PgUp"},    NamedKey{Qt::Key_PageDown, "PgDn"}, NamedKey{Qt::Key_End, "End"},
    NamedKey{Qt::Key_Home, "Home"},      NamedKey{Qt::Key_Left, "Left"},     NamedKey{Qt::Key_Up, "Up"},
    NamedKey{Qt::Key_Right, "Right"},    NamedKey{Qt::Key_Down, "Down"},     NamedKey{Qt::Key_Insert, "Ins"},
    NamedKey{Qt::Key_Delete, "Del"},
};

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

QString shortcutKeyName(Qt::Key key)
{
    for (const NamedKey &named : kNamedKeys) {
        if (named.key == key)
            return QLatin1String(named.name);
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QString(QChar(char16_t(key)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    if (isModifierKey(key))
        return {};
    // Any other key goes by the name the toolkit gives it ("Pause", "Print", ";", …).
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    return name.contains(QLatin1Char('+')) && name.size() > 1 ? QString() : name;
}

QString shortcutText(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    const QString name = shortcutKeyName(key);
    if (name.isEmpty())
        return {};
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += QLatin1String("Shift+");
    if (modifiers & Qt::ControlModifier)
        text += QLatin1String("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QLatin1String("Alt+");
    return text + name;
}

std::optional<QKeyCombination> parseShortcutText(const QString &text)
{
    static const std::array<std::pair<QLatin1String, Qt::KeyboardModifier>, 4> kPrefixes = {
        std::pair{QLatin1String("Shift+"), Qt::ShiftModifier}, std::pair{QLatin1String("^"), Qt::ControlModifier},
        std::pair{QLatin1String("Ctrl+"), Qt::ControlModifier}, std::pair{QLatin1String("Alt+"), Qt::AltModifier}};
    QStringView rest(text);
    Qt::KeyboardModifiers modifiers;
    for (bool found = true; found && !rest.isEmpty();) {
        found = false;
        for (const auto &[prefix, modifier] : kPrefixes) {
            // "Ctrl++" is Ctrl with the plus key: a prefix never takes the last character.
            if (rest.size() > prefix.size() && rest.startsWith(prefix, Qt::CaseInsensitive)) {
                modifiers |= modifier;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    if (rest.isEmpty())
        return std::nullopt;
    for (const NamedKey &named : kNamedKeys) {
        if (rest.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return QKeyCombination(modifiers, named.key);
    }
    if (rest.size() == 1) {
        const QChar c = rest.at(0).toUpper();
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return QKeyCombination(modifiers, Qt::Key(c.unicode()));
    }
    if (rest.size() >= 2 && (rest.at(0) == QLatin1Char('F') || rest.at(0) == QLatin1Char('f'))) {
        bool ok = false;
        const int number = rest.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 24 && rest.mid(1).at(0) != QLatin1Char('0'))
            return QKeyCombination(modifiers, Qt::Key(Qt::Key_F1 + number - 1));
    }
    const QKeySequence sequence = QKeySequence::fromString(rest.toString(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return std::nullopt;
    const Qt::Key key = sequence[0].key();
    if (shortcutKeyName(key).compare(rest, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return QKeyCombination(modifiers, key);
}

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
    if (text.isEmpty() || !parseShortcutText(text)) {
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
