#include "store/SettingsKeys.h"

#include <array>

namespace nim {

namespace {

using S = SettingStore;
using D = SettingDefault;

// clang-format off
constexpr std::array kKeys = {
    // Window and start-up
    SettingKey{u"StartMin",         S::Table, "flag",   u"0",       D::Written, "start hidden to the notification area"},
    SettingKey{u"CloseButton",      S::Table, "flag",   u"1",       D::Written, "the close button hides the window instead of ending the program"},
    SettingKey{u"WinStart",         S::Table, "flag",   u"0",       D::Written, "mirror of the autostart entry, shown in Options"},
    SettingKey{u"Top",              S::Table, "number", u"",        D::Program, "window top; not set: where the window manager puts it"},
    SettingKey{u"Left",             S::Table, "number", u"",        D::Program, "window left; not set: where the window manager puts it"},
    SettingKey{u"Height",           S::Table, "number", u"480",     D::Used,    "window height"},
    SettingKey{u"Width",            S::Table, "number", u"640",     D::Used,    "window width"},
    SettingKey{u"HSplit",           S::Table, "number", u"",        D::Program, "height of the clip list above the viewer; not set: 150"},
    SettingKey{u"VSplit",           S::Table, "number", u"105",     D::Used,    "width of the category tree"},
    SettingKey{u"Col0",             S::Table, "number", u"200",     D::Used,    "width of clip-list column 0 (name)"},
    SettingKey{u"Col1",             S::Table, "number", u"50",      D::Used,    "width of clip-list column 1 (size)"},
    SettingKey{u"Col2",             S::Table, "number", u"75",      D::Used,    "width of clip-list column 2 (date)"},
    SettingKey{u"Col3",             S::Table, "number", u"100",     D::Used,    "width of clip-list column 3 (window)"},
    SettingKey{u"Col4",             S::Table, "number", u"50",      D::Used,    "width of clip-list column 4 (type)"},
    SettingKey{u"Col5",             S::Table, "number", u"200",     D::Used,    "width of clip-list column 5 (URL)"},
    SettingKey{u"Col6",             S::Table, "number", u"50",      D::Used,    "width of clip-list column 6 (hotkey)"},
    SettingKey{u"SplashScreen4",    S::UserSettings, "Y/N", u"",    D::None,    "\"N\": no splash window at start; anything else: splash shown"},
    SettingKey{u"DataDir",          S::UserSettings, "text", u"",   D::Program, "the data directory"},
    SettingKey{u"Nimbrelle",        S::Autostart, "text", u"",      D::None,    "autostart entry: present = start with the session"},
    // Capture
    SettingKey{u"CaptureOff",       S::Table, "flag",   u"0",       D::Written, "\"1\": capture switched off"},
    SettingKey{u"IgnoreText",       S::Table, "flag",   u"",        D::None,    "ignore text clips larger than TextSize"},
    SettingKey{u"TextSize",         S::Table, "number", u"20480",   D::Used,    "size limit for text clips, bytes"},
    SettingKey{u"IgnoreImage",      S::Table, "flag",   u"",        D::None,    "ignore images larger than ImageSize"},
    SettingKey{u"ImageSize",        S::Table, "number", u"512000",  D::Used,    "size limit for images, bytes"},
    SettingKey{u"IgnoreHDROPS",     S::Table, "flag",   u"",        D::None,    "ignore copied file lists (\"0\" kept in memory when not set)"},
    SettingKey{u"PlayWav",          S::Table, "flag",   u"",        D::None,    "play WavFile when a clip is captured"},
    SettingKey{u"WavFile",          S::Table, "text",   u"",        D::None,    "sound file to play"},
    SettingKey{u"DefFont",          S::Table, "text",   u"Arial",   D::Written, "font given to captured and merged plain text"},
    SettingKey{u"DefSize",          S::Table, "number", u"10",      D::Written, "size of that font, points"},
    SettingKey{u"AltIE",            S::Table, "text",   u"",        D::None,    "a browser's name as shown in its window titles"},
    SettingKey{u"RuleSeq",          S::Table, "text",   u"",        D::None,    "order in which the capture rules run"},
    // Recall and paste
    SettingKey{u"VividPaste",       S::Table, "flag",   u"0",       D::Written, "paste every clip copied back at once into the last window in front"},
    SettingKey{u"NumClips",         S::Table, "number", u"10",      D::Written, "recent clips shown by the tray menu and the paste picker"},
    SettingKey{u"PastePicker",      S::Table, "flag",   u"",        D::None,    "paste-picker hotkey active"},
    SettingKey{u"PPickerHK",        S::Table, "hotkey", u"",        D::None,    "hotkey of the paste picker"},
    SettingKey{u"ShowTrash",        S::Table, "flag",   u"",        D::None,    "the paste picker also lists clips in Trash"},
    SettingKey{u"PasteNext",        S::Table, "flag",   u"1",       D::Written, "paste-next-clip hotkey active"},
    SettingKey{u"PasteNextHK",      S::Table, "hotkey", u"Alt+Down", D::Written, "its key combination, written together with PasteNext"},
    SettingKey{u"PastePrev",        S::Table, "flag",   u"1",       D::Written, "paste-previous-clip hotkey active"},
    SettingKey{u"PastePrevHK",      S::Table, "hotkey", u"Alt+Up",  D::Written, "its key combination, written together with PastePrev"},
    SettingKey{u"OpenNB",           S::Table, "flag",   u"",        D::None,    "show-main-window hotkey active"},
    SettingKey{u"OpenNBHK",         S::Table, "hotkey", u"",        D::None,    "its key combination"},
    // Views
    SettingKey{u"DblClick",         S::Table, "number", u"1",       D::Written, "double-click on a clip: 1 = properties, 2 = copy to the clipboard"},
    SettingKey{u"ClipListFont",     S::Table, "text",   u"Arial",   D::Written, "clip list font"},
    SettingKey{u"SizeClipListFont", S::Table, "number", u"8",       D::Written, "clip list font size, points"},
    SettingKey{u"CatFont",          S::Table, "text",   u"Arial",   D::Written, "category tree font"},
    SettingKey{u"SizeCatFont",      S::Table, "number", u"8",       D::Written, "category tree font size, points"},
    SettingKey{u"CommentFont",      S::Table, "text",   u"Arial",   D::Written, "comments pane font"},
    SettingKey{u"CommentSize",      S::Table, "number", u"10",      D::Written, "comments pane font size, points"},
    SettingKey{u"URLColor",         S::Table, "colour", u"16711680", D::Written, "colour of web addresses in the clip list (0x00BBGGRR)"},
    SettingKey{u"DisableURLs",      S::Table, "flag",   u"",        D::None,    "\"1\": web addresses in the clip list are not links"},
    SettingKey{u"AutoExpand",       S::Table, "word flag", u"",     D::None,    "the tree expands the node that gets selected"},
    SettingKey{u"ExpandOnStart",    S::Table, "word flag", u"",     D::None,    "expand the whole tree at start"},
    SettingKey{u"ImageScale",       S::Table, "number", u"0",       D::Used,    "image clips: 0 actual size, 1 scaled to fit, 2 stretched"},
    SettingKey{u"WordWrap",         S::Table, "flag",   u"1",       D::Used,    "word wrap in the clip viewer; on when \"1\" or not set"},
    SettingKey{u"livespelling",     S::Table, "-1/0",   u"-1",      D::Used,    "live spell checking in the clip editor; \"0\" = off"},
    SettingKey{u"URLLaunch",        S::Table, "number", u"0",       D::Written, "0 = external browser, 1 = built-in browser pane"},
    // Internet
    SettingKey{u"email",            S::Table, "text",   u"",        D::None,    "the user's e-mail address (sender)"},
    SettingKey{u"smtpserver",       S::Table, "text",   u"",        D::None,    "outgoing mail server"},
    SettingKey{u"smtpuser",         S::Table, "text",   u"",        D::None,    "mail server user name"},
    SettingKey{u"smtppass",         S::Secret, "text",  u"",        D::None,    "mail server password, only in the secret store"},
    SettingKey{u"delicious",        S::Table, "text",   u"",        D::None,    "user name at the bookmarking service"},
    SettingKey{u"UpdateURL",        S::Table, "text",   u"",        D::None,    "address of the update server; empty: Check for Update is not set up"},
    // Maintenance
    SettingKey{u"Backup",           S::Table, "flag",   u"",        D::None,    "make a backup when the program ends"},
    SettingKey{u"NumBaks",          S::Table, "number", u"3",       D::Written, "how many backups to keep"},
    SettingKey{u"BakFiles",         S::Table, "list",   u"",        D::Program, "the existing backup folders, oldest first"},
    // Markers kept by the program itself
    SettingKey{u"DBVER",            S::Table, "text",   u"2",       D::Program, "schema version, one row added at every open"},
    SettingKey{u"DefCat40",         S::Table, "id",     u"",        D::Program, "the default category"},
    SettingKey{u"TrashCat40",       S::Table, "id",     u"",        D::Program, "the Trash category"},
    SettingKey{u"SaveWhen",         S::Table, "number", u"1",       D::Written, "no behaviour depends on it"},
    SettingKey{u"CacheSize",        S::Table, "number", u"100",     D::Written, "no behaviour depends on it"},
};
// clang-format on

} // namespace

std::span<const SettingKey> settingKeys()
{
    return kKeys;
}

const SettingKey *findSettingKey(QStringView key)
{
    for (const SettingKey &entry : kKeys) {
        if (key == QStringView(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace nim
