/*
 * Tests TextEncoding: fromWindows1252 and toWindows1252 across all 256 byte values and back,
 * toWindows1252 giving no result for any text holding a character it cannot encode, detect() and
 * decode() choosing UTF-8 only for the well-formed UTF-8 rows and Windows-1252 for every other
 * row, and decode() dropping UTF-8 byte-order marks at the start. The data rows place the odd byte
 * or character at many offsets so that every stage of the block scans is reached.
 */
#include "persistence/TextEncoding.h"

#include <QTest>

using TextEncoding::Encoding;

// Windows-1252 decoding and encoding of every byte, texts it cannot hold, telling UTF-8 from
// Windows-1252 in a file's bytes, and the UTF-8 byte-order marks dropped from the start.
class TestTextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void everyByteDecodes();
    void everyByteEncodesBack();
    void unrepresentableCharacters_data();
    void unrepresentableCharacters();
    void detect_data();
    void detect();
    void highBytesAnywhereDecode_data();
    void highBytesAnywhereDecode();
    void decodeDropsUtf8ByteOrderMark_data();
    void decodeDropsUtf8ByteOrderMark();
};

// Byte 80 + i decodes to HighBytes[i]; every other byte to the character of
// the same value.
static constexpr char16_t HighBytes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Byte b sits at index b, so a position in the decoded text names the byte that produced it.
static QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

void TestTextEncoding::everyByteDecodes()
{
    const QString text = TextEncoding::fromWindows1252(allBytes());
    QCOMPARE(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // Bytes 0x80 to 0x9F come from the table, so 0x80 gives HighBytes[0]; any other byte, such
        // as 0xE9, gives the character of the same value, U+00E9.
        const char16_t expected = b >= 0x80 && b <= 0x9F ? HighBytes[b - 0x80] : char16_t(b);
        // The failure message names the byte in hex.
        QVERIFY2(text.at(b).unicode() == expected, qPrintable(QString::number(b, 16)));
    }
}

void TestTextEncoding::everyByteEncodesBack()
{
    // Every decoded character must map back to the byte it came from, including the whole 0x80 to
    // 0x9F range.
    const auto bytes = TextEncoding::toWindows1252(TextEncoding::fromWindows1252(allBytes()));
    QVERIFY(bytes.has_value());
    QCOMPARE(*bytes, allBytes());
}

void TestTextEncoding::unrepresentableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("greek") << QStringLiteral("Ἀλέξανδρος");
    QTest::newRow("emoji") << QStringLiteral("bio 😀");
    QTest::newRow("C1 control with a cp1252 letter") << QString(QChar(0x80));
    QTest::newRow("cyrillic after latin") << QStringLiteral("Mira Жук");
    // The scan goes several characters at a time; the odd one out may stand
    // anywhere in such a group or in the tail after the last group.
    for (const int at : {0, 5, 11, 18, 19}) {
        QTest::addRow("omega at %d of 20", at) << QString(20, u'a').replace(at, 1, QStringLiteral("Ω"));
        QTest::addRow("C1 control at %d of 20", at) << QString(20, u'é').replace(at, 1, QChar(0x9B));
    }
}

void TestTextEncoding::unrepresentableCharacters()
{
    QFETCH(QString, text);
    QVERIFY(!TextEncoding::toWindows1252(text).has_value());
}

void TestTextEncoding::detect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");

    // Empty input counts as Windows-1252 and decodes to an empty string.
    QTest::newRow("empty") << QByteArray() << Encoding::Windows1252 << QString();
    QTest::newRow("ascii") << QByteArray("\"Mira\"\r\n") << Encoding::Windows1252 << QStringLiteral("\"Mira\"\r\n");
    QTest::newRow("cp1252 accents and euro")
        << QByteArray("Ren\xE9\x80") << Encoding::Windows1252 << QStringLiteral("René€");
    QTest::newRow("utf-8 accents") << QByteArray("Ren\xC3\xA9") << Encoding::Utf8 << QStringLiteral("René");
    QTest::newRow("utf-8 greek and emoji")
        << QByteArray("\xCE\x91 \xF0\x9F\x98\x80") << Encoding::Utf8 << QStringLiteral("Α 😀");
    // A lone lead byte at the end is not valid UTF-8, so the whole text falls back to Windows-1252
    // and 0xC3 becomes U+00C3.
    QTest::newRow("truncated utf-8 is cp1252")
        << QByteArray("ab\xC3") << Encoding::Windows1252 << QStringLiteral("abÃ");
    // An overlong form is rejected as UTF-8 even though its bit pattern looks like a two-byte
    // sequence.
    QTest::newRow("overlong utf-8 is cp1252")
        << QByteArray("\xC0\xAF") << Encoding::Windows1252 << QStringLiteral("À¯");
    // A three-byte form of a surrogate is not valid UTF-8, so the bytes are read one at a time as
    // Windows-1252.
    QTest::newRow("utf-8 surrogate is cp1252")
        << QByteArray("\xED\xA0\x80") << Encoding::Windows1252 << QStringLiteral("í\u00A0€");
}

void TestTextEncoding::detect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, text);
    QCOMPARE(TextEncoding::detect(bytes), encoding);
    QCOMPARE(TextEncoding::decode(bytes), text);
}

void TestTextEncoding::highBytesAnywhereDecode_data()
{
    QTest::addColumn<int>("at");
    // The scans look at whole blocks of 64 bytes first, then at what is left.
    for (const int at : {0, 3, 8, 13, 16, 20, 63, 64, 100, 127, 128, 149})
        QTest::addRow("at %d of 150", at) << at;
}

void TestTextEncoding::highBytesAnywhereDecode()
{
    QFETCH(int, at);
    // Every byte is 0xE9 except one 0x80, so only one position decodes to something other than its
    // own value.
    QByteArray bytes(150, '\xE9');
    bytes[at] = '\x80';
    QString expected(150, u'é');
    expected[at] = QChar(0x20AC);
    QCOMPARE(TextEncoding::fromWindows1252(bytes), expected);
    QCOMPARE(TextEncoding::toWindows1252(expected), bytes);
    // A valid two-byte sequence placed after at ASCII bytes puts the first non-ASCII byte at the
    // same offset the other two checks use.
    QCOMPARE(TextEncoding::detect(QByteArray(at, 'a') + "\xC3\xA9"), TextEncoding::Encoding::Utf8);
}

void TestTextEncoding::decodeDropsUtf8ByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Up to two leading marks are dropped; a third, like a mark past the first byte, stays in the
    // text as U+FEFF.
    QTest::newRow("one") << QByteArray("\xEF\xBB\xBFKestrin") << QStringLiteral("Kestrin");
    QTest::newRow("two") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFKestrin") << QStringLiteral("Kestrin");
    QTest::newRow("a third is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFKestrin") << QStringLiteral("\uFEFFKestrin");
    QTest::newRow("inside the text") << QByteArray("K\xEF\xBB\xBF") << QStringLiteral("K\uFEFF");
}

void TestTextEncoding::decodeDropsUtf8ByteOrderMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextEncoding::decode(bytes), text);
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
