/*
 * Tests FileChannel, which writes save-set fields into text and reads them back. Each Print or
 * Write call appends one field ended by CRLF, and text() returns everything written so far. A
 * channel made from a QString, or from raw file bytes through ofFile, hands out fields in order
 * through ReadText, ReadNumber and ReadAttribute, and throws a FileError when a field is bad or
 * none is left. The round-trip tests feed a writer's text() to a reader to show that each style
 * reads back as written.
 */
#include "persistence/FileChannel.h"
#include "persistence/FileError.h"

#include <QTest>

#include <functional>

// Reading and writing the fields of a save set's files: quoted texts, numbers in the Print and
// Write styles, attributes with and without a value, the errors of a bad field, and fields decoded
// from Windows-1252 or UTF-8 bytes.
class TestFileChannel : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void readsText_data();
    void readsText();
    void readsNumbers_data();
    void readsNumbers();
    void readsAttributes_data();
    void readsAttributes();
    void readErrors_data();
    void readErrors();
    void readsFileBytes_data();
    void readsFileBytes();
    void readsNumbersInFileBytes_data();
    void readsNumbersInFileBytes();
    void readingLeavesTheBytesGivenAlone();
    void textsComeBack_data();
    void textsComeBack();
    void numbersComeBackInBothStyles();
};

using Write = std::function<void(FileChannel &)>;
// Registers the std::function type so a write action can be a QTest data column.
Q_DECLARE_METATYPE(Write)

void TestFileChannel::writes_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("text");

    // Print style writes text unquoted; a number gets a trailing blank, and a leading blank where
    // a minus sign would go, so 3 becomes " 3 " and -5 becomes "-5 ".
    QTest::newRow("print text") << Write([](FileChannel &c) { c.PrintText(u"Kestrin Version 1.0"); })
                                << QStringLiteral("Kestrin Version 1.0\r\n");
    QTest::newRow("print empty text") << Write([](FileChannel &c) { c.PrintText(u""); }) << QStringLiteral("\r\n");
    QTest::newRow("print 3") << Write([](FileChannel &c) { c.PrintNumber(3); }) << QStringLiteral(" 3 \r\n");
    QTest::newRow("print 0") << Write([](FileChannel &c) { c.PrintNumber(0); }) << QStringLiteral(" 0 \r\n");
    QTest::newRow("print -5") << Write([](FileChannel &c) { c.PrintNumber(-5); }) << QStringLiteral("-5 \r\n");
    QTest::newRow("print minimum")
        << Write([](FileChannel &c) { c.PrintNumber(-32768); }) << QStringLiteral("-32768 \r\n");
    // Write style quotes text and doubles any quote inside it, keeping commas, blanks and line
    // breaks inside the quotes; numbers are written bare.
    QTest::newRow("write text") << Write([](FileChannel &c) { c.WriteText(u"Mira"); }) << QStringLiteral("\"Mira\"\r\n");
    QTest::newRow("write empty text") << Write([](FileChannel &c) { c.WriteText(u""); }) << QStringLiteral("\"\"\r\n");
    QTest::newRow("write text, quotes doubled")
        << Write([](FileChannel &c) { c.WriteText(u"say \"hi\""); }) << QStringLiteral("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("write two lines, comma, blanks")
        << Write([](FileChannel &c) { c.WriteText(u" a,\r\nb "); }) << QStringLiteral("\" a,\r\nb \"\r\n");
    QTest::newRow("write 12") << Write([](FileChannel &c) { c.WriteNumber(12); }) << QStringLiteral("12\r\n");
    QTest::newRow("write -10") << Write([](FileChannel &c) { c.WriteNumber(-10); }) << QStringLiteral("-10\r\n");
    QTest::newRow("write attribute")
        << Write([](FileChannel &c) { c.WriteAttribute(Attribute(QStringLiteral("Amber"))); })
        << QStringLiteral("\"Amber\"\r\n");
    QTest::newRow("write empty attribute")
        << Write([](FileChannel &c) { c.WriteAttribute(Attribute(QString())); }) << QStringLiteral("\"\"\r\n");
    // An attribute without a value is an empty line, unlike an empty attribute, which is written
    // as "".
    QTest::newRow("write attribute without value")
        << Write([](FileChannel &c) { c.WriteAttribute(Attribute::none()); }) << QStringLiteral("\r\n");
}

void TestFileChannel::writes()
{
    QFETCH(Write, write);
    QFETCH(QString, text);
    FileChannel channel;
    // One write per fresh channel, so text() must be exactly that field with its CRLF.
    write(channel);
    QCOMPARE(channel.text(), text);
}

void TestFileChannel::readsText_data()
{
    QTest::addColumn<QString>("input");
    // The fields ReadText must return in order; one more read must then throw.
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("header line") << QStringLiteral("Kestrin Version 1.0\r\n") << QStringList{"Kestrin Version 1.0"};
    QTest::newRow("quoted, with comma and line break")
        << QStringLiteral("\"a, b\r\nc\"\r\n\"d\"\r\n") << QStringList{"a, b\r\nc", "d"};
    QTest::newRow("empty line and empty quotes") << QStringLiteral("\r\n\"\"\r\n") << QStringList{"", ""};
    QTest::newRow("doubled quotes") << QStringLiteral("\"say \"\"hi\"\"\"\r\n\"x\"\r\n")
                                    << QStringList{"say \"hi\"", "x"};
    QTest::newRow("only a doubled quote") << QStringLiteral("\"\"\"\"\r\n") << QStringList{"\""};
    // A quote not followed by another quote, a comma or a line end is kept as text, so inner
    // quotes that were never doubled still read.
    QTest::newRow("lone quotes of older files are text")
        << QStringLiteral("\"He said \"go\" twice\"\r\n\"next\"\r\n") << QStringList{"He said \"go\" twice", "next"};
    QTest::newRow("comma separates") << QStringLiteral("a,\"b\",c\r\n") << QStringList{"a", "b", "c"};
    // Blanks and tabs before a field are skipped; in the unquoted "  b  " the trailing blanks are
    // dropped too.
    QTest::newRow("blanks before a field are skipped") << QStringLiteral("  \t\"a\"\r\n  b  \r\n")
                                                       << QStringList{"a", "b"};
    // A CR or LF alone ends a line, and the last field needs no line end.
    QTest::newRow("lone LF and CR end lines") << QStringLiteral("a\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("last field without line end") << QStringLiteral("\"a\"\r\n\"b\"") << QStringList{"a", "b"};
    QTest::newRow("quote inside an unquoted field") << QStringLiteral("a\"b\r\n") << QStringList{"a\"b"};
}

void TestFileChannel::readsText()
{
    QFETCH(QString, input);
    QFETCH(QStringList, fields);
    FileChannel channel(input);
    for (const QString &field : fields)
        QCOMPARE(channel.ReadText(), field);
    // With the fields used up, the next read must throw a FileError.
    QVERIFY_THROWS_EXCEPTION(FileError, channel.ReadText());
}

void TestFileChannel::readsNumbers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("number");

    QTest::newRow("print-style 0") << QStringLiteral(" 0 \r\n") << 0;
    QTest::newRow("print-style 3") << QStringLiteral(" 3 \r\n") << 3;
    QTest::newRow("print-style -5") << QStringLiteral("-5 \r\n") << -5;
    QTest::newRow("write-style -10") << QStringLiteral("-10\r\n") << -10;
    // An empty line reads as 0 rather than an error.
    QTest::newRow("empty line") << QStringLiteral("\r\n") << 0;
    QTest::newRow("plus sign") << QStringLiteral("+7\r\n") << 7;
    QTest::newRow("maximum") << QStringLiteral("32767\r\n") << 32767;
    QTest::newRow("minimum") << QStringLiteral("-32768\r\n") << -32768;
    QTest::newRow("quoted") << QStringLiteral("\"12\"\r\n") << 12;
    // Leading zeros do not count toward overflow: 21 digits still read as 42.
    QTest::newRow("leading zeros") << QStringLiteral("000000000000000000042\r\n") << 42;
}

void TestFileChannel::readsNumbers()
{
    QFETCH(QString, input);
    QFETCH(int, number);
    FileChannel channel(input);
    QCOMPARE(int(channel.ReadNumber()), number);
}

void TestFileChannel::readsAttributes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Attribute>("attribute");

    QTest::newRow("quoted") << QStringLiteral("\"Chaos\"\r\n") << Attribute(QStringLiteral("Chaos"));
    QTest::newRow("empty quotes") << QStringLiteral("\"\"\r\n") << Attribute(QString());
    // An empty line is an attribute with no value, unlike "", which is a value that is an empty
    // text.
    QTest::newRow("empty line has no value") << QStringLiteral("\r\n") << Attribute::none();
    QTest::newRow("unquoted") << QStringLiteral("12\r\n") << Attribute(QStringLiteral("12"));
}

void TestFileChannel::readsAttributes()
{
    QFETCH(QString, input);
    QFETCH(Attribute, attribute);
    FileChannel channel(input);
    const Attribute read = channel.ReadAttribute();
    // hasValue is compared on its own as well as through equality of the attributes.
    QCOMPARE(read.hasValue(), attribute.hasValue());
    QCOMPARE(read, attribute);
}

void TestFileChannel::readErrors_data()
{
    QTest::addColumn<QString>("input");
    // asNumber picks ReadNumber over ReadText; number is the expected FileError::Number as an int.
    QTest::addColumn<bool>("asNumber");
    QTest::addColumn<int>("number");

    QTest::newRow("nothing left") << QString() << false << int(FileError::PastEndOfFile);
    // Blanks alone leave no field, so even a number read reports past end of file.
    QTest::newRow("only blanks left") << QStringLiteral("  \t") << true << int(FileError::PastEndOfFile);
    QTest::newRow("unclosed quote") << QStringLiteral("\"Mira\r\n") << false << int(FileError::UnclosedQuote);
    // Numbers must fit qint16; 32768, -32769 and a hundred nines all overflow.
    QTest::newRow("above 32767") << QStringLiteral("32768\r\n") << true << int(FileError::Overflow);
    QTest::newRow("below -32768") << QStringLiteral("-32769\r\n") << true << int(FileError::Overflow);
    QTest::newRow("a hundred digits")
        << QString(100, u'9') + QStringLiteral("\r\n") << true << int(FileError::Overflow);
    QTest::newRow("a word") << QStringLiteral("Amber\r\n") << true << int(FileError::NotANumber);
    QTest::newRow("a sign alone") << QStringLiteral("-\r\n") << true << int(FileError::NotANumber);
    // A sign with no digits, and a decimal point, are not numbers to ReadNumber.
    QTest::newRow("decimals") << QStringLiteral("1.5\r\n") << true << int(FileError::NotANumber);
}

void TestFileChannel::readErrors()
{
    QFETCH(QString, input);
    QFETCH(bool, asNumber);
    QFETCH(int, number);
    FileChannel channel(input);
    try {
        if (asNumber)
            channel.ReadNumber();
        else
            channel.ReadText();
        // Reached only if the read returned, which every row here rules out.
        QFAIL("no error");
    } catch (const FileError &error) {
        QCOMPARE(error.number, number);
        // The error must equal the one FileError::of builds from its number, and its description
        // must end with a full stop and a blank.
        QCOMPARE(error, FileError::of(FileError::Number(number)));
        QVERIFY(error.description.endsWith(QStringLiteral(". ")));
    }
}

void TestFileChannel::readsFileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");

    // Bytes that are not UTF-8 are decoded as Windows-1252, with the byte that code page leaves
    // undefined kept as the code point of the same number, as the expected text shows.
    QTest::newRow("Windows-1252 with the bytes it leaves undefined")
        << QByteArray("\"\x80\x81 caf\xE9\"\r\n") << QStringList{QStringLiteral("\u20AC\u0081 café")};
    QTest::newRow("Windows-1252 curly quotes beside doubled ones")
        << QByteArray("\"\x93\"\"x\"\"\x94\"\r\n\"next\"\r\n") << QStringList{QStringLiteral("\u201C\"x\"\u201D"), "next"};
    QTest::newRow("UTF-8 with doubled and lone quotes")
        << QByteArray("\"\xC3\xA9\"\"\xE2\x82\xAC\"\"\"\r\n\"\xC3\xA9 \"x\" y\"\r\n")
        << QStringList{QStringLiteral("é\"€\""), QStringLiteral("é \"x\" y")};
    // Any number of byte-order marks at the start of the file are skipped.
    QTest::newRow("UTF-8 byte-order marks before the text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\"\xC3\xA9\"\r\n") << QStringList{QStringLiteral("é")};
    // Byte-order marks inside a field are kept as U+FEFF characters.
    QTest::newRow("a byte-order mark inside the text is kept")
        << QByteArray("\xEF\xBB\xBF\"a\"\r\n\"\xEF\xBB\xBF\xEF\xBB\xBF\"\r\n")
        << QStringList{"a", QStringLiteral("\uFEFF\uFEFF")};
    // The first field is valid UTF-8 alone, but the second is not, so the whole file is read as
    // Windows-1252 and the first field comes out as two characters.
    QTest::newRow("UTF-8 in one field and not in another is Windows-1252")
        << QByteArray("\"\xC3\xA9\"\r\n\"\xE9\"\r\n") << QStringList{QStringLiteral("Ã©"), QStringLiteral("é")};
}

// Each field is decoded on its own; it must read as it would in the decoded
// text of the whole file.
void TestFileChannel::readsFileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    FileChannel channel = FileChannel::ofFile(bytes);
    for (const QString &field : fields)
        QCOMPARE(channel.ReadText(), field);
    QVERIFY_THROWS_EXCEPTION(FileError, channel.ReadText());
}

void TestFileChannel::readsNumbersInFileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("error");

    // No-break spaces around a number are skipped as blanks in either encoding.
    QTest::newRow("UTF-8 no-break spaces around") << QByteArray("\xC2\xA0 12\xC2\xA0\r\n") << 12 << 0;
    QTest::newRow("Windows-1252 no-break space before") << QByteArray("\xA0-7\r\n") << -7 << 0;
    // In Latin-1 the byte 85 would be a blank.
    QTest::newRow("Windows-1252 byte 85 is an ellipsis")
        << QByteArray("\x85 12\r\n") << 0 << int(FileError::NotANumber);
    // Quotes inside a quoted number make it not a number, even when doubled.
    QTest::newRow("quoted with doubled quotes") << QByteArray("\"1\"\"2\"\r\n") << 0 << int(FileError::NotANumber);
}

void TestFileChannel::readsNumbersInFileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(int, error);
    FileChannel channel = FileChannel::ofFile(bytes);
    // error 0 means ReadNumber must return the number; otherwise the thrown error's number must
    // match.
    try {
        QCOMPARE(int(channel.ReadNumber()), number);
        QCOMPARE(error, 0);
    } catch (const FileError &thrown) {
        QCOMPARE(thrown.number, error);
    }
}

// Reading closes up doubled quotes inside the bytes it holds; the caller's
// copy must not change with them.
void TestFileChannel::readingLeavesTheBytesGivenAlone()
{
    const QByteArray bytes("\"say \"\"hi\"\"\"\r\n");
    // Built from the raw data, so before holds its own bytes and any change made through bytes'
    // storage would show in the comparison.
    const QByteArray before(bytes.constData(), bytes.size());
    FileChannel channel = FileChannel::ofFile(bytes);
    QCOMPARE(channel.ReadText(), QStringLiteral("say \"hi\""));
    QCOMPARE(bytes, before);
}

void TestFileChannel::textsComeBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Quotes at the start, at the end and beside commas and line breaks must all be doubled so the
    // field reads back unchanged.
    QTest::newRow("quotes everywhere") << QStringLiteral("\"\"a\" \"\",\"\r\n\"");
    QTest::newRow("quote before a comma") << QStringLiteral("x\",y");
    QTest::newRow("quote before a line end") << QStringLiteral("x\"\r\ny");
    QTest::newRow("blanks and tabs around") << QStringLiteral(" \tx\t ");
    QTest::newRow("line breaks of every kind") << QStringLiteral("a\r\nb\nc\rd\r\n");
    QTest::newRow("non-latin") << QStringLiteral("Ἀλέξανδρος 😀");
}

void TestFileChannel::textsComeBack()
{
    QFETCH(QString, text);
    FileChannel writer;
    writer.WriteText(text);
    // A second field follows, so the reader must stop exactly at the end of the first one.
    writer.WriteText(u"after");
    FileChannel reader(writer.text());
    QCOMPARE(reader.ReadText(), text);
    QCOMPARE(reader.ReadText(), QStringLiteral("after"));
}

void TestFileChannel::numbersComeBackInBothStyles()
{
    FileChannel writer;
    // Each value, including both qint16 limits, is written once in Print style and once in Write
    // style, then read back in that same order.
    for (const qint16 n : {qint16(-32768), qint16(-1), qint16(0), qint16(1), qint16(32767)}) {
        writer.PrintNumber(n);
        writer.WriteNumber(n);
    }
    FileChannel reader(writer.text());
    for (const qint16 n : {qint16(-32768), qint16(-1), qint16(0), qint16(1), qint16(32767)}) {
        QCOMPARE(reader.ReadNumber(), n);
        QCOMPARE(reader.ReadNumber(), n);
    }
}

QTEST_GUILESS_MAIN(TestFileChannel)
#include "tst_filechannel.moc"
