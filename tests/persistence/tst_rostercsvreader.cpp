/*
 * Checks RosterCsvReader, which reads comma-separated files in the forms spreadsheets and Export
 * write. readFile takes a path and parse takes bytes, and each returns a variant holding a
 * CsvTable or an error such as FileError. parse can also return TooManyColumns. A CsvTable carries
 * the header, the data rows, the separator found and the encoding guessed. The tests cover how the
 * separator and encoding are chosen, quoting and line ends, which inputs are refused, size, cell
 * and column caps, error messages, and how cellText drops the guard apostrophe. One temporary
 * folder serves every test function, and each test truncates its file before writing.
 */
#include "../support/SilentPipe.h"

#include "persistence/RosterCsvReader.h"
#include "persistence/SaveSetFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using RosterCsvReader::CsvTable;
using Rows = QList<QStringList>;
using Encoding = TextEncoding::Encoding;

// Reading comma-separated files as spreadsheets and Export write them.
class TestRosterCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void readsRecords_data();
    void readsRecords();
    void unclosedQuoteIsAnError();
    void refusesWhatIsNoRegularFile();
    void refusesWhatIsTooLarge_data();
    void refusesWhatIsTooLarge();
    void refusesMoreColumnsThanARosterUses_data();
    void refusesMoreColumnsThanARosterUses();
    void errorMessageNamesTheFile();
    void apostropheBeforeFormulaComesOff_data();
    void apostropheBeforeFormulaComesOff();

private:
    // Created once with the test object and shared by all test functions. Files in it are
    // rewritten with Truncate, not removed.
    QTemporaryDir m_dir;
};

void TestRosterCsvReader::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Encoding>("encoding");

    const QStringList nameLuck{"Name", "Luck"};
    const Rows mira{{"Mira", "3"}};
    // Files of plain ASCII report Windows1252, so Utf8 is expected only where non-ASCII bytes form
    // valid UTF-8.
    QTest::newRow("commas, CR LF") << QByteArray("Name,Luck\r\nMira,3\r\n") << nameLuck << mira << QChar(u',')
                                   << Encoding::Windows1252;
    QTest::newRow("semicolons") << QByteArray("Name;Luck\r\nMira;3\r\n") << nameLuck << mira << QChar(u';')
                                << Encoding::Windows1252;
    QTest::newRow("tabs") << QByteArray("Name\tLuck\nMira\t3\n") << nameLuck << mira << QChar(u'\t')
                          << Encoding::Windows1252;
    // The semicolon wins because it appears four times, while the comma appears once, inside a
    // field.
    QTest::newRow("the separator used most") << QByteArray("Name;Bio;Luck\r\nMira;a, b;3\r\n")
                                             << QStringList{"Name", "Bio", "Luck"} << Rows{{"Mira", "a, b", "3"}}
                                             << QChar(u';') << Encoding::Windows1252;
    // The two semicolons are inside quotes, so only the single comma counts and the comma is
    // chosen.
    QTest::newRow("separators in quotes are not counted")
        << QByteArray("\"Name;Bio;x\",Luck\r\nMira,3\r\n") << QStringList{"Name;Bio;x", "Luck"} << mira
        << QChar(u',') << Encoding::Windows1252;
    QTest::newRow("quotes, doubled quotes and line breaks in quotes")
        << QByteArray("Name,Bio\r\n\"Mi\"\"ra\",\"one,\r\ntwo\nthree\"\r\n") << QStringList{"Name", "Bio"}
        << Rows{{"Mi\"ra", "one,\r\ntwo\nthree"}} << QChar(u',') << Encoding::Windows1252;
    // After the closing quote, the rest of the field is appended as plain text, so the field reads
    // "Mira".
    QTest::newRow("text after a closing quote is kept")
        << QByteArray("Name\r\n\"Mi\"ra\r\n") << QStringList{"Name"} << Rows{{"Mira"}} << QChar(u',')
        << Encoding::Windows1252;
    QTest::newRow("a quote inside an unquoted field is a character")
        << QByteArray("Name\r\nMi\"ra\r\n") << QStringList{"Name"} << Rows{{"Mi\"ra"}} << QChar(u',')
        << Encoding::Windows1252;
    QTest::newRow("CR alone ends a record") << QByteArray("Name,Luck\rMira,3\r") << nameLuck << mira << QChar(u',')
                                            << Encoding::Windows1252;
    QTest::newRow("no line end at the end") << QByteArray("Name,Luck\r\nMira,3") << nameLuck << mira
                                            << QChar(u',') << Encoding::Windows1252;
    // A trailing separator gives an empty header cell. The ",," record has only empty fields and
    // is dropped. Rows are not padded to the header's width, so the last row keeps two cells.
    QTest::newRow("empty fields and a separator at the end")
        << QByteArray("Name,Luck,\r\n,,\r\nMira,,\r\n\"\",3") << QStringList{"Name", "Luck", ""}
        << Rows{{"Mira", "", ""}, {"", "3"}} << QChar(u',') << Encoding::Windows1252;
    // Empty lines and a record of only empty fields are dropped, even before the header.
    QTest::newRow("blank lines are left out") << QByteArray("\r\nName,Luck\r\n\r\n,\r\nMira,3\r\n\r\n")
                                              << nameLuck << mira << QChar(u',') << Encoding::Windows1252;
    // The byte-order mark chooses UTF-8 and is not part of the first header cell.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBFName,Luck\r\n\xC3\x86rin,3\r\n") << nameLuck
        << Rows{{QString::fromUtf8("Ærin"), "3"}} << QChar(u',') << Encoding::Utf8;
    QTest::newRow("UTF-8 without a byte-order mark")
        << QByteArray("Name;Luck\n\xE2\x80\x94Zo\xC3\xAB;3\n") << nameLuck
        << Rows{{QString::fromUtf8("—Zoë"), "3"}} << QChar(u';') << Encoding::Utf8;
    // These bytes do not form valid UTF-8, so the text is decoded as Windows-1252.
    QTest::newRow("Windows-1252 when not UTF-8")
        << QByteArray("Name;Luck\r\n\xC6rin \x80;3\r\n") << nameLuck << Rows{{QString::fromUtf8("Ærin €"), "3"}}
        << QChar(u';') << Encoding::Windows1252;
    // An empty file still parses, giving an empty table with comma and Windows1252 as defaults.
    QTest::newRow("empty file") << QByteArray() << QStringList() << Rows() << QChar(u',')
                                << Encoding::Windows1252;
}

void TestRosterCsvReader::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, header);
    QFETCH(Rows, rows);
    QFETCH(QChar, separator);
    QFETCH(Encoding, encoding);

    const QString path = m_dir.filePath(QStringLiteral("roster.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // Reading goes through the file on disk, so this case also exercises readFile's checks before
    // parsing.
    const auto result = RosterCsvReader::readFile(path);
    const auto *table = std::get_if<CsvTable>(&result);
    QVERIFY(table);
    QCOMPARE(table->header, header);
    QCOMPARE(table->rows, rows);
    QCOMPARE(table->separator, separator);
    QCOMPARE(table->encoding, encoding);
}

void TestRosterCsvReader::unclosedQuoteIsAnError()
{
    // The quote runs to the end of the input, so the result is an error rather than a table cut
    // short.
    const auto result = RosterCsvReader::parse("Name,Bio\r\nMira,\"never closed\r\nNext,row\r\n");
    const auto *error = std::get_if<FileError>(&result);
    QVERIFY(error);
    QCOMPARE(error->number, int(FileError::UnclosedQuote));
}

void TestRosterCsvReader::refusesWhatIsNoRegularFile()
{
    const QString pipePath = m_dir.filePath(QStringLiteral("pipe.csv"));
    SilentPipe pipe(pipePath);
    QVERIFY(pipe.isValid());
    const auto fromPipe = RosterCsvReader::readFile(pipePath);
    QVERIFY(std::holds_alternative<FileError>(fromPipe));
    QCOMPARE(std::get<FileError>(fromPipe).number, int(FileError::NotAFile));
    // The pipe is refused from its file type alone and is never opened.
    QVERIFY(!pipe.wasOpened());

    const auto fromFolder = RosterCsvReader::readFile(m_dir.path());
    QVERIFY(std::holds_alternative<FileError>(fromFolder));
    // A folder is reported as AccessFailed, not NotAFile.
    QCOMPARE(std::get<FileError>(fromFolder).number, int(FileError::AccessFailed));

    const auto missing = RosterCsvReader::readFile(m_dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(std::holds_alternative<FileError>(missing));
    QCOMPARE(std::get<FileError>(missing).number, int(FileError::FileNotFound));
}

void TestRosterCsvReader::refusesWhatIsTooLarge_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<bool>("readable");
    // Without a row, zero bytes make one long field. A row of 99 commas is
    // 100 cells; the last record adds its own.
    const QByteArray hundred = QByteArray(99, ',') + '\n';
    // The first two rows make files of zero bytes by resizing. The last two make 10,000 rows of
    // 100 empty cells, which is 1,000,000 cells. The trailing "x" adds a record of one cell,
    // making 1,000,001.
    QTest::newRow("at the size cap") << SaveSetFiles::MaxFileSize << QByteArray() << QByteArray() << true;
    QTest::newRow("a byte past the size cap") << SaveSetFiles::MaxFileSize + 1 << QByteArray() << QByteArray()
                                              << false;
    QTest::newRow("a million cells") << qint64(10'000) << hundred << QByteArray() << true;
    QTest::newRow("one cell more") << qint64(10'000) << hundred << QByteArray("x") << false;
}

void TestRosterCsvReader::refusesWhatIsTooLarge()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, last);
    QFETCH(bool, readable);

    const QString path = m_dir.filePath(QStringLiteral("large.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (row.isEmpty())
        QVERIFY(file.resize(size));
    else
        QCOMPARE(file.write(row.repeated(size) + last), size * row.size() + last.size());
    file.close();

    const auto result = RosterCsvReader::readFile(path);
    if (readable) {
        QVERIFY(std::holds_alternative<CsvTable>(result));
    } else {
        QVERIFY(std::holds_alternative<FileError>(result));
        QCOMPARE(std::get<FileError>(result).number, int(FileError::TooLarge));
    }
}

void TestRosterCsvReader::refusesMoreColumnsThanARosterUses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("columns");
    // "Name" plus 999 commas makes 1,000 cells, which is exactly MaxColumns, so the file parses.
    // With 1,000 commas it has 1,001 and is refused.
    const QByteArray widest = "Name" + QByteArray(999, ',') + "\r\nMira\r\n";
    QTest::newRow("as wide as read") << widest << qsizetype(0);
    QTest::newRow("one column more")
        << QByteArray("Name" + QByteArray(1000, ',') + "\r\nMira\r\n") << qsizetype(1001);
    // Separators inside quotes are no columns; the rows count too.
    QTest::newRow("a wide row under a narrow header")
        << QByteArray("Name;Bio\n\"a;b\";" + QByteArray(1199, ';') + "\"x;y\"\n") << qsizetype(1201);
}

void TestRosterCsvReader::refusesMoreColumnsThanARosterUses()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, columns);

    const auto result = RosterCsvReader::parse(file);
    // A column count of 0 marks the case that must parse.
    if (columns == 0)
        QCOMPARE(std::get<CsvTable>(result).header.size(), RosterCsvReader::MaxColumns);
    else
        QCOMPARE(std::get<RosterCsvReader::TooManyColumns>(result).columns, columns);
}

void TestRosterCsvReader::errorMessageNamesTheFile()
{
    QCOMPARE(RosterCsvReader::importErrorMessage(QStringLiteral("/a/b/party.csv"),
                                                 FileError::of(FileError::UnclosedQuote)),
             QStringLiteral("The file \"party.csv\" could not be imported. "
                            "A text in the file has no closing double quote."));
    QCOMPARE(RosterCsvReader::importErrorMessage(QStringLiteral("big.csv"), FileError::of(FileError::TooLarge)),
             QStringLiteral("The file \"big.csv\" could not be imported. It is larger than 64 MiB or has more "
                            "than a million cells, too large for a roster."));
    // The column count is written with thousands separators, so 300000 appears as "300,000".
    QCOMPARE(RosterCsvReader::importErrorMessage(QStringLiteral("/a/wide.csv"), RosterCsvReader::TooManyColumns{300'000}),
             QStringLiteral("The file \"wide.csv\" could not be imported. It has 300,000 columns; Kestrin reads "
                            "files of up to 1,000 columns."));
}

void TestRosterCsvReader::apostropheBeforeFormulaComesOff_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    // The apostrophe comes off only before =, +, -, @, tab or CR. "''=x" loses only its first
    // apostrophe, which undoes the writer turning a typed "'=1" into "''=1". A lone apostrophe,
    // one before a letter, a plain number and an empty cell are unchanged.
    QTest::newRow("=") << "'=SUM(A1)" << "=SUM(A1)";
    QTest::newRow("+") << "'+1" << "+1";
    QTest::newRow("-") << "'-x" << "-x";
    QTest::newRow("@") << "'@me" << "@me";
    QTest::newRow("tab") << "'\tx" << "\tx";
    QTest::newRow("CR") << "'\r\nx" << "\r\nx";
    QTest::newRow("two apostrophes lose one") << "''=x" << "'=x";
    QTest::newRow("apostrophe before a letter stays") << "'tis" << "'tis";
    QTest::newRow("apostrophe alone stays") << "'" << "'";
    QTest::newRow("plain number") << "-10" << "-10";
    QTest::newRow("empty") << "" << "";
}

void TestRosterCsvReader::apostropheBeforeFormulaComesOff()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QCOMPARE(RosterCsvReader::cellText(cell), text);
}

QTEST_GUILESS_MAIN(TestRosterCsvReader)
#include "tst_rostercsvreader.moc"
