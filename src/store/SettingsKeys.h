#pragma once

#include "platform/PlatformResult.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <limits>
#include <optional>
#include <span>

namespace nim {

class ClipStore;
class UserSettings;

/// The settings keys: one definition per key with its name, store, stored form, default and meaning. Code
/// names a key by its constant here (`setting::kNumClips`), never by its text.
namespace setting {

/// Where a setting is kept.
enum class Store
{
    Table,        ///< a row of the SETTINGS table
    UserSettings, ///< the per-user settings file, needed before the database is opened
    Secret,       ///< the secret store; never in clear text
    Autostart     ///< the desktop's autostart entry
};

/// What happens when a setting is not set (missing or empty text).
enum class Default
{
    None,      ///< not set = off or empty
    Written,   ///< LoadSettings stores the default the first time it finds the key not set
    Rewritten, ///< LoadSettings stores the value back in its form every time, the default when not set
    Used,      ///< the default applies without being stored
    Program    ///< written by the program itself (markers, layout, lists)
};

/// The text form of a value. Every value is stored as text; the empty text counts as not set.
enum class Form
{
    Flag,         ///< "1" on; any other text off
    NumberFlag,   ///< a flag read as a whole number: 1 on, any other number off
    WordFlag,     ///< "True" on; any other text off
    YesNo,        ///< "N" no; any other text yes
    MinusOneFlag, ///< "-1" on, "0" off; any other text on
    Number,       ///< a whole number in decimal digits
    Colour,       ///< a colour 0x00BBGGRR in decimal digits (red in the low byte)
    Id,           ///< a CATEGORIES.ROWID in decimal digits
    Hotkey,       ///< a key-combination text such as "Alt+Down"
    Lines,        ///< texts in order, each line ended by CR LF
    Text          ///< any text, kept as it is
};

/// The in-memory type of the values of a form.
template <Form F>
struct FormValue
{
    using type = QString;
};
template <>
struct FormValue<Form::Flag>
{
    using type = bool;
};
template <>
struct FormValue<Form::NumberFlag>
{
    using type = bool;
};
template <>
struct FormValue<Form::WordFlag>
{
    using type = bool;
};
template <>
struct FormValue<Form::YesNo>
{
    using type = bool;
};
template <>
struct FormValue<Form::MinusOneFlag>
{
    using type = bool;
};
template <>
struct FormValue<Form::Number>
{
    using type = qint64;
};
template <>
struct FormValue<Form::Colour>
{
    using type = quint32;
};
template <>
struct FormValue<Form::Id>
{
    using type = qint64;
};
template <>
struct FormValue<Form::Lines>
{
    using type = QStringList;
};

/// The range a number must lie in; a number outside it counts as not in its form.
struct Bounds
{
    qint64 minimum = std::numeric_limits<qint64>::min();
    qint64 maximum = std::numeric_limits<qint64>::max();
};

/// One settings key, whatever its form.
struct Key
{
    const char16_t *key;
    Store store;
    Form form;
    const char16_t *defaultValue; ///< the stored text of the default; empty: none
    Default whenNotSet;
    const char *meaning;
    Bounds bounds = {};

    QString name() const { return QString::fromUtf16(key); }
    QString defaultText() const { return QString::fromUtf16(defaultValue); }
};

/// A key together with the type its form reads as.
template <Form F>
struct TypedKey : Key
{
    using Value = typename FormValue<F>::type;

    constexpr TypedKey(const char16_t *name, Store store, const char16_t *defaultText, Default whenNotSet,
                       const char *meaning, Bounds bounds = {})
        : Key{name, store, F, defaultText, whenNotSet, meaning, bounds}
    {}

    /// The value that stored text stands for; nullopt when the text is empty or not in this form.
    std::optional<Value> parse(const QString &text) const;
    /// The value that stored text stands for; the default (or the empty value when there is none) when the
    /// text is empty or not in this form.
    Value decode(const QString &text) const;
    /// The stored text of a value.
    QString encode(const Value &value) const;
    /// What the key reads as when it is not set: its default, or the empty value when it has none.
    Value fallback() const { return decode(QString()); }

    /// Reads a SETTINGS key as decode() reads its text. For code below Settings, which has only the store.
    Value read(ClipStore &clipStore) const;
    /// Writes a SETTINGS key in its stored form.
    void write(ClipStore &clipStore, const Value &value) const;
    /// Reads a per-user key as decode() reads its text.
    Value read(const UserSettings &settings) const;
    /// Writes a per-user key in its stored form.
    PlatformResult write(UserSettings &settings, const Value &value) const;
};

// Defined for every form in SettingsKeys.cpp.
extern template struct TypedKey<Form::Flag>;
extern template struct TypedKey<Form::NumberFlag>;
extern template struct TypedKey<Form::WordFlag>;
extern template struct TypedKey<Form::YesNo>;
extern template struct TypedKey<Form::MinusOneFlag>;
extern template struct TypedKey<Form::Number>;
extern template struct TypedKey<Form::Colour>;
extern template struct TypedKey<Form::Id>;
extern template struct TypedKey<Form::Hotkey>;
extern template struct TypedKey<Form::Lines>;
extern template struct TypedKey<Form::Text>;

using FlagKey = TypedKey<Form::Flag>;
using NumberFlagKey = TypedKey<Form::NumberFlag>;
using WordFlagKey = TypedKey<Form::WordFlag>;
using YesNoKey = TypedKey<Form::YesNo>;
using MinusOneFlagKey = TypedKey<Form::MinusOneFlag>;
using NumberKey = TypedKey<Form::Number>;
using ColourKey = TypedKey<Form::Colour>;
using IdKey = TypedKey<Form::Id>;
using HotkeyKey = TypedKey<Form::Hotkey>;
using LinesKey = TypedKey<Form::Lines>;
using TextKey = TypedKey<Form::Text>;

// clang-format off

// Window and start-up
inline constexpr NumberFlagKey kStartMin{u"StartMin",       Store::Table, u"0",   Default::Written, "start hidden to the notification area"};
inline constexpr NumberFlagKey kCloseButton{u"CloseButton", Store::Table, u"1",   Default::Written, "the close button hides the window instead of ending the program"};
inline constexpr NumberFlagKey kWinStart{u"WinStart",       Store::Table, u"0",   Default::Written, "mirror of the autostart entry, shown in Options"};
inline constexpr NumberKey kTop{u"Top",                     Store::Table, u"",    Default::Program, "window top; not set: where the window manager puts it"};
inline constexpr NumberKey kLeft{u"Left",                   Store::Table, u"",    Default::Program, "window left; not set: where the window manager puts it"};
inline constexpr NumberKey kHeight{u"Height",               Store::Table, u"480", Default::Used,    "window height"};
inline constexpr NumberKey kWidth{u"Width",                 Store::Table, u"640", Default::Used,    "window width"};
inline constexpr NumberKey kHSplit{u"HSplit",               Store::Table, u"",    Default::Program, "height of the clip list above the viewer; not set: 150"};
inline constexpr NumberKey kVSplit{u"VSplit",               Store::Table, u"105", Default::Used,    "width of the category tree"};
inline constexpr NumberKey kCol0{u"Col0",                   Store::Table, u"200", Default::Used,    "width of clip-list column 0 (name)"};
inline constexpr NumberKey kCol1{u"Col1",                   Store::Table, u"50",  Default::Used,    "width of clip-list column 1 (size)"};
inline constexpr NumberKey kCol2{u"Col2",                   Store::Table, u"75",  Default::Used,    "width of clip-list column 2 (date)"};
inline constexpr NumberKey kCol3{u"Col3",                   Store::Table, u"100", Default::Used,    "width of clip-list column 3 (window)"};
inline constexpr NumberKey kCol4{u"Col4",                   Store::Table, u"50",  Default::Used,    "width of clip-list column 4 (type)"};
inline constexpr NumberKey kCol5{u"Col5",                   Store::Table, u"200", Default::Used,    "width of clip-list column 5 (URL)"};
inline constexpr NumberKey kCol6{u"Col6",                   Store::Table, u"50",  Default::Used,    "width of clip-list column 6 (hotkey)"};
inline constexpr YesNoKey kSplashScreen4{u"SplashScreen4",  Store::UserSettings, u"Y", Default::Used, "\"N\": no splash window at start; anything else: splash shown"};
inline constexpr TextKey kDataDir{u"DataDir",               Store::UserSettings, u"",  Default::Program, "the data directory"};
inline constexpr TextKey kNimbrelle{u"Nimbrelle",           Store::Autostart, u"",     Default::None, "autostart entry: present = start with the session"};

// Capture
inline constexpr FlagKey kCaptureOff{u"CaptureOff",         Store::Table, u"0",      Default::Rewritten, "\"1\": capture switched off"};
inline constexpr FlagKey kIgnoreText{u"IgnoreText",         Store::Table, u"",       Default::None,      "ignore text clips larger than TextSize"};
inline constexpr NumberKey kTextSize{u"TextSize",           Store::Table, u"20480",  Default::Used,      "size limit for text clips, bytes"};
inline constexpr FlagKey kIgnoreImage{u"IgnoreImage",       Store::Table, u"",       Default::None,      "ignore images larger than ImageSize"};
inline constexpr NumberKey kImageSize{u"ImageSize",         Store::Table, u"512000", Default::Used,      "size limit for images, bytes"};
inline constexpr FlagKey kIgnoreHDROPS{u"IgnoreHDROPS",     Store::Table, u"",       Default::None,      "ignore copied file lists (\"0\" kept in memory when not set)"};
inline constexpr FlagKey kPlayWav{u"PlayWav",               Store::Table, u"",       Default::None,      "play WavFile when a clip is captured"};
inline constexpr TextKey kWavFile{u"WavFile",               Store::Table, u"",       Default::None,      "sound file to play"};
inline constexpr TextKey kDefFont{u"DefFont",               Store::Table, u"Arial",  Default::Written,   "font given to captured and merged plain text"};
inline constexpr NumberKey kDefSize{u"DefSize",             Store::Table, u"10",     Default::Written,   "size of that font, points"};
inline constexpr TextKey kAltIE{u"AltIE",                   Store::Table, u"",       Default::None,      "a browser's name as shown in its window titles"};
inline constexpr TextKey kRuleSeq{u"RuleSeq",               Store::Table, u"",       Default::None,      "order in which the capture rules run: names, one a line (CR LF, LF or CR)"};

// Recall and paste
inline constexpr FlagKey kVividPaste{u"VividPaste",         Store::Table, u"0",        Default::Rewritten, "paste every clip copied back at once into the last window in front"};
inline constexpr NumberKey kNumClips{u"NumClips",           Store::Table, u"10",       Default::Written,   "recent clips shown by the tray menu and the paste picker"};
inline constexpr FlagKey kPastePicker{u"PastePicker",       Store::Table, u"",         Default::None,      "paste-picker hotkey active"};
inline constexpr HotkeyKey kPPickerHK{u"PPickerHK",         Store::Table, u"",         Default::None,      "hotkey of the paste picker"};
inline constexpr FlagKey kShowTrash{u"ShowTrash",           Store::Table, u"",         Default::None,      "the paste picker also lists clips in Trash"};
inline constexpr FlagKey kPasteNext{u"PasteNext",           Store::Table, u"1",        Default::Written,   "paste-next-clip hotkey active"};
inline constexpr HotkeyKey kPasteNextHK{u"PasteNextHK",     Store::Table, u"Alt+Down", Default::Written,   "its key combination, written together with PasteNext"};
inline constexpr FlagKey kPastePrev{u"PastePrev",           Store::Table, u"1",        Default::Written,   "paste-previous-clip hotkey active"};
inline constexpr HotkeyKey kPastePrevHK{u"PastePrevHK",     Store::Table, u"Alt+Up",   Default::Written,   "its key combination, written together with PastePrev"};
inline constexpr FlagKey kOpenNB{u"OpenNB",                 Store::Table, u"",         Default::None,      "show-main-window hotkey active"};
inline constexpr HotkeyKey kOpenNBHK{u"OpenNBHK",           Store::Table, u"",         Default::None,      "its key combination"};
inline constexpr LinesKey kTerminalClasses{u"TerminalClasses", Store::Table,
    u"xterm\r\nURxvt\r\nAlacritty\r\nkitty\r\nst-256color\r\nst\r\nGnome-terminal\r\ngnome-terminal-server\r\nkonsole\r\nXfce4-terminal\r\nTilix\r\nTerminator\r\n",
    Default::Used, "window classes (WM_CLASS, any letter case) that paste with Shift+Insert and read the mouse selection"};

// Linux desktop
inline constexpr FlagKey kClipboardManager{u"ClipboardManager", Store::Table, u"1", Default::Used, "keep the clipboard when the program that copied ends (clipboard-manager role); \"0\" = off"};
inline constexpr FlagKey kCapturePrimary{u"CapturePrimary",     Store::Table, u"",  Default::None, "also capture the mouse selection (PRIMARY)"};
inline constexpr FlagKey kXWaylandNotice{u"XWaylandNotice",     Store::Table, u"",  Default::Program, "\"1\": the user was told once that the program runs through XWayland"};

// Views
inline constexpr NumberKey kDblClick{u"DblClick",                 Store::Table, u"1",        Default::Written, "double-click on a clip: 1 = properties, 2 = copy to the clipboard"};
inline constexpr TextKey kClipListFont{u"ClipListFont",           Store::Table, u"Arial",    Default::Written, "clip list font"};
inline constexpr NumberKey kSizeClipListFont{u"SizeClipListFont", Store::Table, u"8",        Default::Written, "clip list font size, points"};
inline constexpr TextKey kCatFont{u"CatFont",                     Store::Table, u"Arial",    Default::Written, "category tree font"};
inline constexpr NumberKey kSizeCatFont{u"SizeCatFont",           Store::Table, u"8",        Default::Written, "category tree font size, points"};
inline constexpr TextKey kCommentFont{u"CommentFont",             Store::Table, u"Arial",    Default::Written, "comments pane font"};
inline constexpr NumberKey kCommentSize{u"CommentSize",           Store::Table, u"10",       Default::Written, "comments pane font size, points"};
inline constexpr ColourKey kURLColor{u"URLColor",                 Store::Table, u"16711680", Default::Written, "colour of web addresses in the clip list (0x00BBGGRR)"};
inline constexpr FlagKey kDisableURLs{u"DisableURLs",             Store::Table, u"",         Default::None,    "\"1\": web addresses in the clip list are not links"};
inline constexpr WordFlagKey kAutoExpand{u"AutoExpand",           Store::Table, u"",         Default::None,    "the tree expands the node that gets selected"};
inline constexpr WordFlagKey kExpandOnStart{u"ExpandOnStart",     Store::Table, u"",         Default::None,    "expand the whole tree at start"};
inline constexpr NumberKey kImageScale{u"ImageScale",             Store::Table, u"0",        Default::Used,    "image clips: 0 actual size, 1 scaled to fit, 2 stretched", Bounds{0, 2}};
inline constexpr FlagKey kWordWrap{u"WordWrap",                   Store::Table, u"1",        Default::Used,    "word wrap in the clip viewer; on when \"1\" or not set"};
inline constexpr MinusOneFlagKey kLivespelling{u"livespelling",   Store::Table, u"-1",       Default::Used,    "live spell checking in the clip editor; \"0\" = off"};
inline constexpr NumberKey kURLLaunch{u"URLLaunch",               Store::Table, u"0",        Default::Written, "0 = external browser, 1 = built-in browser pane"};

// Internet
inline constexpr TextKey kEmail{u"email",             Store::Table,  u"", Default::None, "the user's e-mail address (sender)"};
inline constexpr TextKey kSmtpserver{u"smtpserver",   Store::Table,  u"", Default::None, "outgoing mail server"};
inline constexpr TextKey kSmtpuser{u"smtpuser",       Store::Table,  u"", Default::None, "mail server user name"};
inline constexpr TextKey kSmtppass{u"smtppass",       Store::Secret, u"", Default::None, "mail server password, only in the secret store"};
inline constexpr TextKey kDelicious{u"delicious",     Store::Table,  u"", Default::None, "user name at the bookmarking service"};
inline constexpr TextKey kUpdateURL{u"UpdateURL",     Store::Table,  u"", Default::None, "address of the update server; empty: Check for Update is not set up"};
inline constexpr TextKey kBookmarkURL{u"BookmarkURL", Store::Table,  u"", Default::None, "posting address of the bookmarking service, the user name follows it; empty: bookmark posting is not set up"};

// Maintenance
inline constexpr FlagKey kBackup{u"Backup",           Store::Table, u"",  Default::None,    "make a backup when the program ends"};
inline constexpr NumberKey kNumBaks{u"NumBaks",       Store::Table, u"3", Default::Written, "how many backups to keep"};
inline constexpr LinesKey kBakFiles{u"BakFiles",      Store::Table, u"",  Default::Program, "the existing backup folders, oldest first"};

// Markers kept by the program itself
inline constexpr TextKey kDBVER{u"DBVER",             Store::Table, u"2",   Default::Program, "schema version, one row added at every open"};
inline constexpr IdKey kDefCat40{u"DefCat40",         Store::Table, u"",    Default::Program, "the default category"};
inline constexpr IdKey kTrashCat40{u"TrashCat40",     Store::Table, u"",    Default::Program, "the Trash category"};
inline constexpr NumberKey kSaveWhen{u"SaveWhen",     Store::Table, u"1",   Default::Written, "no behaviour depends on it"};
inline constexpr NumberKey kCacheSize{u"CacheSize",   Store::Table, u"100", Default::Written, "no behaviour depends on it"};

// clang-format on

/// The widths of the first seven clip-list columns, in column order.
inline constexpr std::array<const NumberKey *, 7> kColumnWidths = {&kCol0, &kCol1, &kCol2, &kCol3,
                                                                   &kCol4, &kCol5, &kCol6};

/// Every settings key of the program; a new key joins this list in SettingsKeys.cpp.
std::span<const Key *const> allKeys();
/// The key with that exact name; nullptr when there is none.
const Key *findKey(QStringView name);

} // namespace setting

} // namespace nim
