/*
 * Checks the PDF export of character sheets from end to end. Each test builds CharacterRecord
 * values and passes them to writeSheetsPdf, either through the write helper or directly. It then
 * reads the file back with QPdfDocument and checks the page count, page size, extracted text and
 * rendered pixels. init gives each test a fresh temporary folder, and cleanup releases the loaded
 * document before that folder goes. The picture reader that write passes in logs every path it is
 * asked for, and the progress callbacks decide by their return value whether the export goes on.
 */
#include "model/CharacterRecord.h"
#include "print/CharacterSheets.h"
#include "print/SheetsPdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A sample character that mixes word and number attributes, negative values, a two-line bio split
// by CRLF and two subplots; powers left unset are expected to print as 0.
CharacterRecord character(const QString &name)
{
    CharacterRecord record;
    record.Name = name;
    record.Psyche = Attribute(QStringLiteral("Amber"));
    record.Strength = Attribute(QStringLiteral("12"));
    record.Endurance = Attribute(QStringLiteral("-3"));
    record.Warfare = Attribute(QStringLiteral("Chaos"));
    record.Luck = 5;
    record.MoonStones = 2;
    record.PointsInReserve = 7;
    record.Pattern = 10;
    record.Conjuration = -4;
    record.BioText = QStringLiteral("Raised in exile.\r\nShe walks the Pattern at night.");
    record.SubplotCount = 2;
    // Subplots sit at indices 1 and 2 with SubplotCount 2; the sheet test expects both of them.
    record.SubplotNames[1] = QStringLiteral("Exile");
    record.SubplotText[1] = QStringLiteral("Left the court.");
    record.SubplotNames[2] = QStringLiteral("Oath");
    record.SubplotText[2] = QStringLiteral("Sworn to the unicorn.");
    return record;
}

// The text of a page with its line breaks as blanks.
QString pageText(QPdfDocument &pdf, int page)
{
    // simplified() folds each run of whitespace, including the CRLF between lines, into one blank
    // and trims the ends, so an expectation can be a single line such as "Psyche Amber".
    return pdf.getAllText(page).text().simplified();
}

// Every page's text with no blanks or line breaks: a text wrapped over lines
// and pages reads back whole. Qt draws a paragraph's line just above a page
// with the page, clipped away and unseen, but read back as the page's first
// line; that repeat is left out.
QString allTextUnbroken(QPdfDocument &pdf)
{
    QString text;
    QString lastLine;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        // The reader separates lines with CRLF.
        QStringList lines = pdf.getAllText(page).text().split(QStringLiteral("\r\n"));
        // Only the first line of a page is compared, and only with the previous page's last line.
        if (page > 0 && !lines.isEmpty() && lines.first() == lastLine)
            lines.removeFirst();
        lastLine = lines.isEmpty() ? QString() : lines.last();
        text += lines.join(QString());
    }
    // With all whitespace gone, a word broken across lines or pages compares equal to the source
    // text stripped the same way.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A text of the given length: one word, or words with a line break now and
// then.
QString longText(qsizetype length, bool oneWord)
{
    // The one-word piece has no whitespace at all, so the layout has to break inside a word; the
    // other piece has blanks and a CRLF. Both carry accented letters.
    const QString piece = oneWord ? QStringLiteral("ÉléonoreRebmaAmberTrump")
                                  : QStringLiteral("Éléonore walks the Pattern.\r\nShe came from Rebma ");
    QString text;
    while (text.size() < length)
        text += piece;
    // For a length of 10, the loop adds one piece and truncate keeps its first 10 characters.
    text.truncate(length);
    return text;
}

// Looks for a strong red: red above 200, green and blue under 60. The solid red test picture
// passes this even after scaling, and grey or black never can, since their three channels are
// equal.
bool hasRedPixels(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                return true;
        }
    }
    return false;
}

} // namespace

// Character sheets written to PDF files, read back with Qt's own PDF
// reader: the pages, their paper, their text and the picture.
class TestCharacterSheets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onePagePerSheet_data();
    void onePagePerSheet();
    void sheetHoldsTheWholeCharacter();
    void longBioGoesOnToTheNextPage();
    void pictureIsOnTheSheet();
    void unreadablePictureLeavesTheRest();
    void writingFailureIsReported();
    void longTextsAreWholeAcrossPages_data();
    void longTextsAreWholeAcrossPages();
    void progressRisesToTheEnd();
    void stoppingLeavesNoFile();

private:
    // Writes the sheets and opens the file; the document stays open until
    // the next call or the end of the test.
    QPdfDocument &write(const QList<CharacterRecord> &characters, QPageSize::PageSizeId paper = QPageSize::A4);

    // Made fresh by init; it holds the written PDF and any test pictures.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A member, so the reference that write returns stays valid for the rest of the test.
    std::unique_ptr<QPdfDocument> m_pdf;
    // Every path the export asked the picture reader for, in order; cleared by init.
    QStringList m_pictureReads;
};

void TestCharacterSheets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_pictureReads.clear();
}

void TestCharacterSheets::cleanup()
{
    // The document is released before the folder holding its file is removed.
    m_pdf.reset();
    m_dir.reset();
}

QPdfDocument &TestCharacterSheets::write(const QList<CharacterRecord> &characters, QPageSize::PageSizeId paper)
{
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    // Logs the path, then returns nullopt for an image that fails to load, so the export can tell
    // a missing picture from a loaded one.
    const auto readPicture = [this](const QString &picture) -> std::optional<QImage> {
        m_pictureReads << picture;
        QImage image(picture);
        if (image.isNull())
            return std::nullopt;
        return image;
    };
    const QString error = writeSheetsPdf(characters, readPicture, path, paper);
    // A non-empty result is the export's error text, used as the failure message.
    if (!error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    // Replaces any earlier document, so a second write in one test drops the first.
    m_pdf = std::make_unique<QPdfDocument>();
    if (m_pdf->load(path) != QPdfDocument::Error::None)
        QTest::qFail("The written file is no PDF", __FILE__, __LINE__);
    return *m_pdf;
}

void TestCharacterSheets::onePagePerSheet_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("characters");
    QTest::newRow("A4, one") << QPageSize::A4 << 1;
    QTest::newRow("A4, the roster") << QPageSize::A4 << 4;
    QTest::newRow("Letter, one") << QPageSize::Letter << 1;
    QTest::newRow("Letter, the roster") << QPageSize::Letter << 4;
}

void TestCharacterSheets::onePagePerSheet()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, characters);
    QList<CharacterRecord> roster;
    for (int i = 0; i < characters; ++i)
        roster << character(QStringLiteral("Amberite %1").arg(i + 1));
    QPdfDocument &pdf = write(roster, paper);
    QCOMPARE(pdf.pageCount(), characters);
    // The paper in points; both sides are rounded by toSize before comparing. For A4 that is 595
    // by 842.
    const QSizeF points = QPageSize(paper).size(QPageSize::Point);
    for (int page = 0; page < characters; ++page) {
        QCOMPARE(pdf.pagePointSize(page).toSize(), points.toSize());
        // The trailing blank makes the name match whole, and page i must hold character i + 1.
        QVERIFY2(pageText(pdf, page).startsWith(QStringLiteral("Amberite %1 ").arg(page + 1)),
                 qPrintable(pageText(pdf, page)));
    }
}

void TestCharacterSheets::sheetHoldsTheWholeCharacter()
{
    QPdfDocument &pdf = write({character(QStringLiteral("Mira"))});
    const QString text = pageText(pdf, 0);
    // Unset powers read as 0, and the bio's CRLF reads back as a blank.
    for (const char *expected :
         {"Mira", "Attributes", "Psyche Amber", "Strength 12", "Endurance -3", "Warfare Chaos", "Luck 5",
          "Moon Stones 2", "Points in reserve 7", "Powers", "Pattern Mastery 10", "Logrus Mastery 0",
          "Trump Artistry 0", "Shape Shifting 0", "Power Words 0", "Sorcery 0", "Conjuration -4", "Bio",
          "Raised in exile. She walks the Pattern at night.", "Subplots", "Exile Left the court.",
          "Oath Sworn to the unicorn."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The bio's lines stay apart and in order.
    QVERIFY(text.indexOf(QStringLiteral("Raised in exile.")) < text.indexOf(QStringLiteral("She walks")));
}

// A bio too long for one page goes on over the next pages, and the next
// character still starts on a page of its own.
void TestCharacterSheets::longBioGoesOnToTheNextPage()
{
    CharacterRecord talker = character(QStringLiteral("Talker"));
    QStringList lines;
    // 200 numbered lines, more than one page can hold.
    for (int line = 1; line <= 200; ++line)
        lines << QStringLiteral("Line %1 of a very long life story.").arg(line);
    talker.BioText = lines.join(QStringLiteral("\r\n"));
    QPdfDocument &pdf = write({talker, character(QStringLiteral("Quiet"))});
    // At least two pages for Talker plus one for Quiet.
    QVERIFY(pdf.pageCount() >= 3);
    const int last = pdf.pageCount() - 1;
    QVERIFY(pageText(pdf, last).startsWith(QStringLiteral("Quiet ")));
    QString talkersPages;
    for (int page = 0; page < last; ++page)
        talkersPages += pageText(pdf, page) + u' ';
    QVERIFY(talkersPages.contains(QStringLiteral("Line 1 of")));
    QVERIFY(talkersPages.contains(QStringLiteral("Line 200 of a very long life story. Subplots Exile")));
    QVERIFY(!pageText(pdf, last).contains(QStringLiteral("Line 200")));
}

void TestCharacterSheets::pictureIsOnTheSheet()
{
    QImage red(120, 160, QImage::Format_RGB32);
    // A solid red picture, detected later by hasRedPixels.
    red.fill(Qt::red);
    const QString picture = m_dir->filePath(QStringLiteral("mira.png"));
    QVERIFY(red.save(picture));
    CharacterRecord mira = character(QStringLiteral("Mira"));
    mira.ImageFile = picture;
    CharacterRecord bram = character(QStringLiteral("Bram"));

    QPdfDocument &pdf = write({mira, bram});
    // Bram has no picture, so the reader must be asked exactly once, for Mira's.
    QCOMPARE(m_pictureReads, QStringList{picture});
    QCOMPARE(pdf.pageCount(), 2);
    // 300 by 424 is close to A4's proportions, so the page isn't distorted much.
    QVERIFY(hasRedPixels(pdf.render(0, QSize(300, 424))));
    QVERIFY(!hasRedPixels(pdf.render(1, QSize(300, 424))));
}

void TestCharacterSheets::unreadablePictureLeavesTheRest()
{
    CharacterRecord mira = character(QStringLiteral("Mira"));
    // This file is never created, so the reader returns nullopt.
    mira.ImageFile = m_dir->filePath(QStringLiteral("missing.png"));
    QPdfDocument &pdf = write({mira});
    QCOMPARE(pdf.pageCount(), 1);
    // The last text on the sheet is still written.
    QVERIFY(pageText(pdf, 0).contains(QStringLiteral("Oath Sworn to the unicorn.")));
}

// A failed export names the file and the reason, and leaves no file.
void TestCharacterSheets::writingFailureIsReported()
{
    // The folder "gone" is never made, so the file can't be created.
    const QString missingFolder = m_dir->filePath(QStringLiteral("gone/sheets.pdf"));
    // An empty picture reader is enough, since this character has no picture.
    const QString error = writeSheetsPdf({character(QStringLiteral("Mira"))}, {}, missingFolder);
    // The path is expected with native separators, such as backslashes on Windows.
    QVERIFY2(error.startsWith(QStringLiteral("The character sheets could not be written to %1: ")
                                  .arg(QDir::toNativeSeparators(missingFolder))),
             qPrintable(error));
    QVERIFY(!QFile::exists(missingFolder));
}

// Texts far longer than a page, one unbroken word the hardest: every
// character is on the pages, in order, and the next sheet follows.
void TestCharacterSheets::longTextsAreWholeAcrossPages_data()
{
    QTest::addColumn<bool>("oneWord");
    QTest::addColumn<bool>("inSubplot");
    QTest::newRow("one-word bio") << true << false;
    QTest::newRow("bio of lines") << false << false;
    QTest::newRow("one-word subplot") << true << true;
}

void TestCharacterSheets::longTextsAreWholeAcrossPages()
{
    QFETCH(bool, oneWord);
    QFETCH(bool, inSubplot);
    CharacterRecord talker = character(QStringLiteral("Talker"));
    // 200000 characters, far more than a page.
    const QString text = longText(200000, oneWord);
    (inSubplot ? talker.SubplotText[2] : talker.BioText) = text;
    QPdfDocument &pdf = write({talker, character(QStringLiteral("Quiet"))});
    QVERIFY(pdf.pageCount() > 10);
    QString expected = text;
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    const QString written = allTextUnbroken(pdf);
    // The bio sits between the heading "Bio" and "Subplots". Oath's text is the last on Talker's
    // sheet, so the next sheet's name "Quiet" follows it.
    const QString before = inSubplot ? QStringLiteral("Oath") : QStringLiteral("Bio");
    const QString after = inSubplot ? QStringLiteral("Quiet") : QStringLiteral("Subplots");
    const qsizetype at = written.indexOf(before);
    QVERIFY(at >= 0);
    // Comparing the whole slice checks every character and its order, and that nothing else is
    // written between the neighbours.
    QCOMPARE(written.mid(at, before.size() + expected.size() + after.size()), before + expected + after);
}

// The progress goes up from piece to piece and page to page, and reaches
// the end.
void TestCharacterSheets::progressRisesToTheEnd()
{
    CharacterRecord talker = character(QStringLiteral("Talker"));
    // 50000 characters with no blanks, spanning several pages.
    talker.BioText = longText(50000, true);
    QList<double> reported;
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    // Quiet comes first, so progress covers a short sheet and then a long one; returning true lets
    // the export go on.
    QCOMPARE(writeSheetsPdf({character(QStringLiteral("Quiet")), talker}, {}, path, QPageSize::A4,
                            [&reported](double done) {
                                reported << done;
                                return true;
                            }),
             QString());
    QVERIFY(reported.size() > 10);
    // is_sorted accepts equal neighbours, so repeated values pass; a value that goes down fails.
    QVERIFY(std::is_sorted(reported.cbegin(), reported.cend()));
    // No report of zero is expected.
    QVERIFY(reported.first() > 0);
    QCOMPARE(reported.last(), 1.0);
}

// Stopped at any point, the export leaves no file, and a file that was
// there as it was.
void TestCharacterSheets::stoppingLeavesNoFile()
{
    CharacterRecord talker = character(QStringLiteral("Talker"));
    talker.BioText = longText(50000, true);
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    // Stops at the first, the fifth and the twentieth call.
    for (const int stopAt : {1, 5, 20}) {
        int calls = 0;
        // Returns true before call number stopAt and false on it.
        const auto stop = [&calls, stopAt](double) { return ++calls < stopAt; };
        // Stopping is not an error, so no message is expected.
        QCOMPARE(writeSheetsPdf({talker}, {}, path, QPageSize::A4, stop), QString());
        // No callback comes after the one that returned false.
        QCOMPARE(calls, stopAt);
        QVERIFY(!QFile::exists(path));
    }
    // A file with known content at the export's path.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier sheets");
    earlier.close();
    // Stops at the very first call.
    QCOMPARE(writeSheetsPdf({talker}, {}, path, QPageSize::A4, [](double) { return false; }), QString());
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier sheets"));
    // Only the earlier file is in the folder, so nothing partial is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"sheets.pdf"});
}

QTEST_MAIN(TestCharacterSheets)
#include "tst_charactersheets.moc"
