/*
 * Turns the raw bytes of a quiz file into text with LF line ends, or into a fault in Russian.
 * decodedBytes picks the encoding and has strictly decode it, falling back to fromWindows1251
 * where there is no mark and the bytes are not UTF-8. decodeQuizText then unifies the line ends
 * and looks for a forbidden character, in that order, so that the place it reports counts lines of
 * every system alike.
 */
#include "quizfile/text_decoding.h"

#include "quizfile/file_fault.h"

#include <QStringDecoder>

namespace quiz::quizfile {

namespace {

// Bytes 0x80 to 0xBF of Windows-1251; 0xC0 to 0xFF are А to я in order.
// 0x98 is unassigned and reads as the replacement character.
constexpr char16_t windows1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char byte : mark)
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    return true;
}

DecodedText strictly(QStringDecoder::Encoding encoding, QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error, instead of keeping it for a next
    // call that will not come.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    DecodedText decoded{decoder.decode(bytes), {}, {}};
    // Asked only now because decode() is lazy: filling decoded.text is what runs it.
    if (decoder.hasError())
        decoded.fault = QStringLiteral("текст испорчен: в нём есть байты, которые не складываются в буквы");
    return decoded;
}

}  // namespace

QString fromWindows1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char byte : bytes) {
        // char may be signed, and a negative value would fail both range tests. Byte 0xE0 gives
        // 0x0410 + 0x20 = 0x0430, the letter «а».
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b < 0x80 ? char16_t(b) : b < 0xC0 ? windows1251High[b - 0x80] : char16_t(0x0410 + (b - 0xC0)));
    }
    return text;
}

namespace {

// The bytes as text, by their byte-order mark or what they look like.
DecodedText decodedBytes(const QByteArray &bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return strictly(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3));
    // UTF-32's little-endian mark begins like UTF-16's: it is looked for first.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
        // The mark is itself four bytes, so it does not change the remainder.
        if (bytes.size() % 4 != 0)
            return {{}, QStringLiteral("текст в UTF-32 обрывается на части буквы"), {}};
        const bool little = static_cast<unsigned char>(bytes[0]) == 0xFF;
        return strictly(little ? QStringDecoder::Utf32LE : QStringDecoder::Utf32BE, QByteArrayView(bytes).sliced(4));
    }
    if (startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF})) {
        if (bytes.size() % 2 != 0)
            return {{}, QStringLiteral("текст в UTF-16 обрывается на половине буквы"), {}};
        const bool little = static_cast<unsigned char>(bytes[0]) == 0xFF;
        return strictly(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2));
    }
    // Windows-1251 accepts whatever bytes it gets, so it has to come last; Russian text in it is
    // seldom valid UTF-8 by chance.
    DecodedText utf8 = strictly(QStringDecoder::Utf8, bytes);
    if (utf8.fault.isEmpty())
        return utf8;
    return {fromWindows1251(bytes), {}, {}};
}

}  // namespace

qsizetype forbiddenCharacterAt(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The i + 1 test comes first, so that a high half at the very end is not looked past.
        if (c.isNull() || (c.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate())))
            return i;
        if (c.isHighSurrogate())
            ++i;
        else if (c.isLowSurrogate())
            return i;
    }
    return -1;
}

QString forbiddenCharacterName(QChar character)
{
    return character.isNull() ? QStringLiteral("нулевой знак (NUL)")
                              : QStringLiteral("половина пары UTF-16 (U+%1) без второй половины")
                                    .arg(QString::number(character.unicode(), 16).toUpper());
}

DecodedText decodeQuizText(const QByteArray &bytes)
{
    DecodedText decoded = decodedBytes(bytes);
    if (!decoded.fault.isEmpty())
        return decoded;
    // The pair goes first: replacing lone CRs before it would make two line ends of each CR LF and
    // throw the line numbers off.
    decoded.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    decoded.text.replace(u'\r', u'\n');
    if (const qsizetype at = forbiddenCharacterAt(decoded.text); at >= 0) {
        const QStringView before = QStringView(decoded.text).first(at);
        const int line = int(before.count(u'\n')) + 1;
        decoded.place = linePlace(line, int(at - before.lastIndexOf(u'\n')));
        decoded.fault = QStringLiteral("в тексте %1: так бывает в испорченном файле или в файле не с текстом")
                            .arg(forbiddenCharacterName(decoded.text.at(at)));
        // Cleared last, since the fault's wording still reads the character from the text.
        decoded.text.clear();
    }
    return decoded;
}

}  // namespace quiz::quizfile
