#include "richtext/CodePage.h"

#include <QHash>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

namespace nim {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 10000:
        return QByteArrayLiteral("MACINTOSH");
    case 10001: // Mac Japanese: Shift-JIS with a few Apple additions
        return QByteArrayLiteral("SHIFT_JIS");
    case 10002:
        return QByteArrayLiteral("BIG5");
    case 10003:
        return QByteArrayLiteral("EUC-KR");
    case 10008:
        return QByteArrayLiteral("EUC-CN");
    case 10007:
        return QByteArrayLiteral("MAC-CYRILLIC");
    case 10029:
        return QByteArrayLiteral("MAC-CENTRALEUROPE");
    case 1361:
        return QByteArrayLiteral("JOHAB");
    case 20127:
        return QByteArrayLiteral("ASCII");
    case 20866:
        return QByteArrayLiteral("KOI8-R");
    case 21866:
        return QByteArrayLiteral("KOI8-U");
    case 51932:
        return QByteArrayLiteral("EUC-JP");
    case 54936:
        return QByteArrayLiteral("GB18030");
    case CodePage::kUtf8:
        return QByteArrayLiteral("UTF-8");
    default:
        break;
    }
    if (codePage >= 28591 && codePage <= 28605) {
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    }
    return "CP" + QByteArray::number(codePage);
}

/// One open iconv descriptor per code page; iconv descriptors keep state, so each use is serialised.
class Converter
{
public:
    explicit Converter(int codePage)
        : m_cd(iconv_open("UTF-16LE", iconvName(codePage).constData()))
    {}
    ~Converter()
    {
        if (isValid()) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    void convert(const char *bytes, qsizetype length, QString &out)
    {
        const std::lock_guard lock(m_mutex);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        const qsizetype start = out.size();
        // Every supported code page needs at most one UTF-16 unit per input byte (four-byte sequences give
        // surrogate pairs), plus room for replacement characters.
        out.resize(start + length + 4);
        auto *in = const_cast<char *>(bytes);
        size_t inLeft = static_cast<size_t>(length);
        auto *outPtr = reinterpret_cast<char *>(out.data() + start);
        size_t outLeft = static_cast<size_t>(length + 4) * 2;
        while (inLeft > 0) {
            const size_t result = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            if (result != static_cast<size_t>(-1)) {
                break;
            }
            if (outLeft < 4) {
                break;
            }
            const char16_t replacement = kReplacement;
            std::memcpy(outPtr, &replacement, 2);
            outPtr += 2;
            outLeft -= 2;
            if (errno == EILSEQ) {
                ++in;
                --inLeft;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            } else {
                break; // EINVAL: an incomplete character at the end
            }
        }
        const qsizetype produced = (reinterpret_cast<QChar *>(outPtr) - out.data()) - start;
        out.resize(start + produced);
    }

private:
    iconv_t m_cd;
    std::mutex m_mutex;
};

std::mutex cacheMutex;

Converter *converterFor(int codePage)
{
    static std::map<int, std::unique_ptr<Converter>> converters;
    const std::lock_guard lock(cacheMutex);
    auto it = converters.find(codePage);
    if (it == converters.end()) {
        auto converter = std::make_unique<Converter>(codePage);
        if (!converter->isValid()) {
            converter.reset();
        }
        it = converters.emplace(codePage, std::move(converter)).first;
    }
    return it->second.get();
}

std::array<char16_t, 256> buildTable(Converter &converter)
{
    std::array<char16_t, 256> table{};
    QString decoded;
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        decoded.clear();
        converter.convert(&c, 1, decoded);
        char16_t unicode = decoded.size() == 1 ? decoded.at(0).unicode() : kReplacement;
        if (unicode < 0x20 && byte >= 0x20) {
            unicode = kReplacement; // a control character where text is expected (EBCDIC code pages)
        }
        table[byte] = unicode;
    }
    return table;
}

} // namespace

int CodePage::forCharset(int charset)
{
    switch (charset) {
    case 2:
        return kSymbol;
    case 0:
        return kWindows1252;
    case 77:
        return kMacRoman;
    case 78:
        return 10001;
    case 79:
        return 10003;
    case 80:
        return 10008;
    case 81:
        return 10002;
    case 88:
        return 10029;
    case 89:
        return 10007;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

bool CodePage::isDoubleByte(int codePage)
{
    switch (codePage) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
    case 10001:
    case 10002:
    case 10003:
    case 10008:
    case 51932:
    case 54936:
    case kUtf8:
        return true;
    default:
        return false;
    }
}

const std::array<char16_t, 256> *CodePage::singleByteTable(int codePage)
{
    if (isDoubleByte(codePage) || codePage == kSymbol) {
        return nullptr;
    }
    static std::map<int, std::unique_ptr<std::array<char16_t, 256>>> tables;
    static std::mutex tablesMutex;
    const std::lock_guard lock(tablesMutex);
    auto it = tables.find(codePage);
    if (it == tables.end()) {
        std::unique_ptr<std::array<char16_t, 256>> table;
        if (Converter *converter = converterFor(codePage)) {
            table = std::make_unique<std::array<char16_t, 256>>(buildTable(*converter));
        }
        it = tables.emplace(codePage, std::move(table)).first;
    }
    return it->second.get();
}

void CodePage::decode(int codePage, const char *bytes, qsizetype length, QString &out)
{
    if (length <= 0) {
        return;
    }
    if (codePage == kSymbol) {
        codePage = kWindows1252;
    }
    const std::array<char16_t, 256> *table = singleByteTable(codePage);
    if (!table && !isDoubleByte(codePage)) {
        table = singleByteTable(kWindows1252); // an unknown code page: the common Western one
    }
    if (table) {
        const qsizetype start = out.size();
        out.resize(start + length);
        QChar *dest = out.data() + start;
        for (qsizetype i = 0; i < length; ++i) {
            dest[i] = QChar((*table)[static_cast<uchar>(bytes[i])]);
        }
        return;
    }
    if (Converter *converter = converterFor(codePage)) {
        converter->convert(bytes, length, out);
    } else {
        out.append(QString(length, QChar(kReplacement)));
    }
}

QChar CodePage::symbolChar(const QString &fontName, uchar byte)
{
    if (fontName.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive)) {
        static const QHash<uchar, char16_t> wingdings = {{0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x71, 0x2751},
                                                         {0x75, 0x25C6}, {0x76, 0x2756}, {0x9F, 0x2022}, {0xA7, 0x25AA},
                                                         {0xA8, 0x25FB}, {0xD8, 0x27A2}, {0xE0, 0x2192}, {0xFB, 0x2718},
                                                         {0xFC, 0x2714}, {0xFE, 0x2611}};
        return QChar(wingdings.value(byte, 0x2022));
    }
    // The Symbol font's Greek letters and mathematical signs; digits and punctuation are as in ASCII.
    static const char16_t greekUpper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                            0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                            0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
    static const char16_t greekLower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                            0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                            0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
    if (byte >= 'A' && byte <= 'Z') {
        return QChar(greekUpper[byte - 'A']);
    }
    if (byte >= 'a' && byte <= 'z') {
        return QChar(greekLower[byte - 'a']);
    }
    static const QHash<uchar, char16_t> symbols = {
        {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245}, {0x5E, 0x22A5},
        {0x7E, 0x223C}, {0xA3, 0x2264}, {0xA5, 0x221E}, {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660},
        {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0}, {0xB1, 0x00B1},
        {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7},
        {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026}, {0xD0, 0x2220}, {0xD1, 0x2207}, {0xD6, 0x221A},
        {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xD9, 0x2227}, {0xDA, 0x2228}, {0xE5, 0x2211}, {0xF2, 0x222B}};
    return QChar(symbols.value(byte, byte));
}

} // namespace nim
