#include "store/SettingsKeys.h"

#include "platform/UserSettings.h"
#include "store/ClipStore.h"

namespace nim::setting {

namespace {

constexpr QLatin1String kLineEnd("\r\n");

/// Whole-number parsing as the Options dialog's number fields are read: blanks around the digits allowed.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

constexpr auto kAll = std::to_array<const Key *>(
    {// Window and start-up
     &kStartMin, &kCloseButton, &kWinStart, &kTop, &kLeft, &kHeight, &kWidth, &kHSplit, &kVSplit, &kCol0, &kCol1,
     &kCol2, &kCol3, &kCol4, &kCol5, &kCol6, &kSplashScreen4, &kDataDir, &kNimbrelle,
     // Capture
     &kCaptureOff, &kIgnoreText, &kTextSize, &kIgnoreImage, &kImageSize, &kIgnoreHDROPS, &kPlayWav, &kWavFile,
     &kDefFont, &kDefSize, &kAltIE, &kRuleSeq,
     // Recall and paste
     &kVividPaste, &kNumClips, &kPastePicker, &kPPickerHK, &kShowTrash, &kPasteNext, &kPasteNextHK, &kPastePrev,
     &kPastePrevHK, &kOpenNB, &kOpenNBHK, &kTerminalClasses,
     // Linux desktop
     &kClipboardManager, &kCapturePrimary, &kXWaylandNotice,
     // Views
     &kDblClick, &kClipListFont, &kSizeClipListFont, &kCatFont, &kSizeCatFont, &kCommentFont, &kCommentSize, &kURLColor,
     &kDisableURLs, &kAutoExpand, &kExpandOnStart, &kImageScale, &kWordWrap, &kLivespelling, &kURLLaunch,
     // Internet
     &kEmail, &kSmtpserver, &kSmtpuser, &kSmtppass, &kDelicious, &kUpdateURL, &kBookmarkURL,
     // Maintenance
     &kBackup, &kNumBaks, &kBakFiles,
     // Markers kept by the program itself
     &kDBVER, &kDefCat40, &kTrashCat40, &kSaveWhen, &kCacheSize});

} // namespace

template <Form F>
std::optional<typename TypedKey<F>::Value> TypedKey<F>::parse(const QString &text) const
{
    if constexpr (F == Form::NumberFlag) {
        const std::optional<qint64> number = wholeNumber(text);
        if (!number)
            return std::nullopt;
        return *number == 1;
    } else if constexpr (F == Form::Number) {
        const std::optional<qint64> number = wholeNumber(text);
        if (!number || *number < bounds.minimum || *number > bounds.maximum)
            return std::nullopt;
        return number;
    } else if constexpr (F == Form::Colour) {
        const std::optional<qint64> number = wholeNumber(text);
        if (!number)
            return std::nullopt;
        return quint32(*number);
    } else if constexpr (F == Form::Id) {
        return wholeNumber(text);
    } else {
        if (text.isEmpty())
            return std::nullopt;
        if constexpr (F == Form::Flag)
            return text == QLatin1String("1");
        else if constexpr (F == Form::WordFlag)
            return text == QLatin1String("True");
        else if constexpr (F == Form::YesNo)
            return text != QLatin1String("N");
        else if constexpr (F == Form::MinusOneFlag)
            return text != QLatin1String("0");
        else if constexpr (F == Form::Lines) {
            QStringList lines = text.split(kLineEnd);
            // The CR LF that ends the last line leaves an empty piece behind it.
            if (lines.last().isEmpty())
                lines.removeLast();
            return lines;
        } else {
            return text;
        }
    }
}

template <Form F>
typename TypedKey<F>::Value TypedKey<F>::decode(const QString &text) const
{
    if (std::optional<Value> value = parse(text))
        return *value;
    if (std::optional<Value> value = parse(defaultText()))
        return *value;
    return Value{};
}

template <Form F>
QString TypedKey<F>::encode(const Value &value) const
{
    if constexpr (F == Form::Flag || F == Form::NumberFlag)
        return value ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (F == Form::WordFlag)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (F == Form::YesNo)
        return value ? QStringLiteral("Y") : QStringLiteral("N");
    else if constexpr (F == Form::MinusOneFlag)
        return value ? QStringLiteral("-1") : QStringLiteral("0");
    else if constexpr (F == Form::Number || F == Form::Colour || F == Form::Id)
        return QString::number(value);
    else if constexpr (F == Form::Lines) {
        QString text;
        for (const QString &line : value)
            text += line + kLineEnd;
        return text;
    } else {
        return value;
    }
}

template <Form F>
typename TypedKey<F>::Value TypedKey<F>::read(ClipStore &clipStore) const
{
    Q_ASSERT(store == Store::Table);
    return decode(clipStore.ReadSetting(name()));
}

template <Form F>
void TypedKey<F>::write(ClipStore &clipStore, const Value &value) const
{
    Q_ASSERT(store == Store::Table);
    clipStore.WriteSetting(name(), encode(value));
}

template <Form F>
typename TypedKey<F>::Value TypedKey<F>::read(const UserSettings &settings) const
{
    Q_ASSERT(store == Store::UserSettings);
    return decode(settings.value(name()));
}

template <Form F>
PlatformResult TypedKey<F>::write(UserSettings &settings, const Value &value) const
{
    Q_ASSERT(store == Store::UserSettings);
    return settings.setValue(name(), encode(value));
}

template struct TypedKey<Form::Flag>;
template struct TypedKey<Form::NumberFlag>;
template struct TypedKey<Form::WordFlag>;
template struct TypedKey<Form::YesNo>;
template struct TypedKey<Form::MinusOneFlag>;
template struct TypedKey<Form::Number>;
template struct TypedKey<Form::Colour>;
template struct TypedKey<Form::Id>;
template struct TypedKey<Form::Hotkey>;
template struct TypedKey<Form::Lines>;
template struct TypedKey<Form::Text>;

std::span<const Key *const> allKeys()
{
    return kAll;
}

const Key *findKey(QStringView name)
{
    for (const Key *entry : kAll) {
        if (name == QStringView(entry->key))
            return entry;
    }
    return nullptr;
}

} // namespace nim::setting
