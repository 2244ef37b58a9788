/*
 * Checks PartyPage, which renders a roster as one self-contained HTML page. Most tests look at the
 * text html() returns, and two look at the file write() produces. pageOf fills a roster from a
 * list and renders it together with a count of characters the filter hides. embeddedPictures pulls
 * every base64 data picture out of a page and decodes it, so its type, size and pixels can be
 * checked. init gives each test a fresh temporary folder for pictures and written pages.
 */
#include "SilentPipe.h"
#include "model/Roster.h"
#include "partypage/PagePicture.h"
#include "partypage/PartyPage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The test character fills each kind of field: rank words, plain and negative numbers, a bio with
// a CR LF line break, and two subplots. Only the Pattern and Sorcery powers are non-zero.
CharacterRecord corwin()
{
    CharacterRecord c;
    c.Name = QStringLiteral("Corwin");
    c.Psyche = Attribute(QStringLiteral("Amber"));
    c.Strength = Attribute(QStringLiteral("12"));
    c.Endurance = Attribute(QStringLiteral("-3"));
    c.Warfare = Attribute(QStringLiteral("Chaos"));
    c.Luck = 5;
    c.MoonStones = 3;
    c.PointsInReserve = -2;
    c.Pattern = 10;
    c.Sorcery = -1;
    c.BioText = QStringLiteral("Walked the Pattern.\r\nTwice.");
    c.SubplotCount = 2;
    c.SubplotNames[1] = QStringLiteral("Exile");
    c.SubplotText[1] = QStringLiteral("Left the court");
    c.SubplotNames[2] = QStringLiteral("Rebma");
    c.SubplotText[2] = QStringLiteral("Under the sea");
    return c;
}

// hidden is the number of characters the filter keeps off the page. The page reports it in its
// count sentence.
QString pageOf(const QList<CharacterRecord> &characters, int hidden = 0)
{
    Roster roster;
    for (const CharacterRecord &c : characters)
        roster.append(c);
    return PartyPage(QStringLiteral("party.txt"), hidden).html(roster);
}

struct Embedded
{
    QString mimeType;
    QImage image;
};

QList<Embedded> embeddedPictures(const QString &page)
{
    // Captures the MIME type and the base64 data of each embedded img tag. A payload QImage cannot
    // decode gives a null image, whose size then fails the comparisons.
    static const QRegularExpression img(QStringLiteral("<img src=\"data:([a-z/]+);base64,([A-Za-z0-9+/=]+)\""));
    QList<Embedded> pictures;
    for (auto match = img.globalMatch(page); match.hasNext();) {
        const auto m = match.next();
        pictures << Embedded{m.captured(1), QImage::fromData(QByteArray::fromBase64(m.captured(2).toLatin1()))};
    }
    return pictures;
}

} // namespace

// The party page as text: every value of the shown characters, their texts
// escaped, their pictures embedded and scaled, and unreadable pictures left
// out with a note; no window.
class TestPartyPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void showsEveryValueAndOnlyPowersNotZero();
    void escapesEveryRosterText_data();
    void escapesEveryRosterText();
    void saysHowManyTheFilterHides_data();
    void saysHowManyTheFilterHides();
    void fetchesNothing();
    void embedsPicturesScaled_data();
    void embedsPicturesScaled();
    void leavesOutAnUnreadablePicture_data();
    void leavesOutAnUnreadablePicture();
    void writesThePage();
    void reportsAFolderThatIsMissing();

private:
    // Builds a path inside this test's temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPartyPage::init()
{
    // init runs before every test function and every data row. Replacing the pointer destroys the
    // previous QTemporaryDir, which removes that folder and its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPartyPage::showsEveryValueAndOnlyPowersNotZero()
{
    // Values appear exactly as typed: rank words are not turned into points, and the CR LF in the
    // bio is kept.
    const QString page = pageOf({corwin()});

    for (const QString &value : {QStringLiteral("<dt>Psyche</dt><dd>Amber</dd>"),
                                 QStringLiteral("<dt>Strength</dt><dd>12</dd>"),
                                 QStringLiteral("<dt>Endurance</dt><dd>-3</dd>"),
                                 QStringLiteral("<dt>Warfare</dt><dd>Chaos</dd>"),
                                 QStringLiteral("<dt>Luck</dt><dd>5</dd>"),
                                 QStringLiteral("<dt>Moon Stones</dt><dd>3</dd>"),
                                 QStringLiteral("<dt>Points in reserve</dt><dd>-2</dd>"),
                                 QStringLiteral("<dt>Pattern Mastery</dt><dd>10</dd>"),
                                 QStringLiteral("<dt>Sorcery</dt><dd>-1</dd>"),
                                 QStringLiteral("<h2>Corwin</h2>"),
                                 QStringLiteral("<p class=\"text bio\">Walked the Pattern.\r\nTwice.</p>"),
                                 QStringLiteral("<dt>Exile</dt><dd class=\"text\">Left the court</dd>"),
                                 QStringLiteral("<dt>Rebma</dt><dd class=\"text\">Under the sea</dd>")})
        QVERIFY2(page.contains(value), qPrintable(value));
    // Powers at zero are left out entirely, so of all the powers only Pattern Mastery and Sorcery
    // show.
    for (const QString &power : {QStringLiteral("Logrus"), QStringLiteral("Trump"), QStringLiteral("Shape"),
                                 QStringLiteral("Power Words"), QStringLiteral("Conjuration")})
        QVERIFY2(!page.contains(power), qPrintable(power));
    // The party's table: a row per character, linked to the card.
    QVERIFY(page.contains(QStringLiteral("<tr><th scope=\"row\"><a href=\"#c1\">Corwin</a></th><td>Amber</td>")));

    // A record with nothing but a name gets no Powers, Bio or Subplots section at all.
    CharacterRecord plain;
    plain.Name = QStringLiteral("Nobody");
    const QString plainPage = pageOf({plain});
    QVERIFY(!plainPage.contains(QStringLiteral("<h3>Powers</h3>")));
    QVERIFY(!plainPage.contains(QStringLiteral("<h3>Bio</h3>")));
    QVERIFY(!plainPage.contains(QStringLiteral("<h3>Subplots</h3>")));
}

void TestPartyPage::escapesEveryRosterText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    // Each of five texts shown on the page gets four pieces of markup. The expected form escapes
    // <, >, double and single quotes, and &, so a text that already holds "&amp;" is escaped once
    // more to "&amp;amp;".
    const QString script = QStringLiteral("<script>alert(1)</script>");
    const QString scriptEscaped = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
    const QString img = QStringLiteral("<img src=x onerror=alert(1)>");
    const QString imgEscaped = QStringLiteral("&lt;img src=x onerror=alert(1)&gt;");
    const QString style = QStringLiteral("</style><b>bold</b>");
    const QString styleEscaped = QStringLiteral("&lt;/style&gt;&lt;b&gt;bold&lt;/b&gt;");
    const QString quotes = QStringLiteral("\"' onmouseover=alert(1) &amp;");
    const QString quotesEscaped = QStringLiteral("&quot;&#39; onmouseover=alert(1) &amp;amp;");
    for (const char *field : {"name", "bio", "psyche", "subplot name", "subplot text"}) {
        QTest::addRow("%s, script", field) << QString::fromLatin1(field) << script << scriptEscaped;
        QTest::addRow("%s, img", field) << QString::fromLatin1(field) << img << imgEscaped;
        QTest::addRow("%s, style", field) << QString::fromLatin1(field) << style << styleEscaped;
        QTest::addRow("%s, quotes", field) << QString::fromLatin1(field) << quotes << quotesEscaped;
    }
    // A browser would drop the NUL and join the words.
    QTest::newRow("bio, NUL") << "bio" << QString::fromUtf16(u"Mira\0Bram", 9)
                              << QStringLiteral("Mira\uFFFDBram");
}

void TestPartyPage::escapesEveryRosterText()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, escaped);

    CharacterRecord c = corwin();
    if (field == u"name")
        c.Name = text;
    else if (field == u"bio")
        c.BioText = text;
    else if (field == u"psyche")
        c.Psyche = Attribute(text);
    else if (field == u"subplot name")
        c.SubplotNames[1] = text;
    else
        c.SubplotText[1] = text;
    const QString page = pageOf({c});

    // The raw text must be absent and its escaped form present. The page's single </style> is its
    // own, so a count of one shows the typed "</style>" did not get through. The test character
    // has no picture file, so any "<img" could only come from a text.
    QVERIFY(page.contains(escaped));
    QVERIFY(!page.contains(text));
    QVERIFY(!page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QCOMPARE(page.count(QStringLiteral("</style>")), 1);
    QVERIFY(!page.contains(QStringLiteral("<img")));
}

void TestPartyPage::saysHowManyTheFilterHides_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QString>("sentence");

    // With nothing hidden, the sentence just gives the count, in singular or plural. When the
    // filter hides some, it gives shown of total, with "is" or "are" to match the shown count, and
    // the apostrophe escaped as &#39;.
    QTest::newRow("one, none hidden") << 1 << 0 << QStringLiteral("1 character.");
    QTest::newRow("three, none hidden") << 3 << 0 << QStringLiteral("3 characters.");
    QTest::newRow("one of three") << 1 << 2
                                  << QStringLiteral("1 of the roster&#39;s 3 characters is shown here; the filter "
                                                    "hides the other 2.");
    QTest::newRow("two of seven") << 2 << 5
                                  << QStringLiteral("2 of the roster&#39;s 7 characters are shown here; the filter "
                                                    "hides the other 5.");
}

void TestPartyPage::saysHowManyTheFilterHides()
{
    QFETCH(int, shown);
    QFETCH(int, hidden);
    QFETCH(QString, sentence);

    const QString page = pageOf(QList<CharacterRecord>(shown, corwin()), hidden);

    // On failure, the first 4000 characters of the page are printed to show what was written
    // instead.
    QVERIFY2(page.contains(QStringLiteral("<p class=\"note count\">%1</p>").arg(sentence)), qPrintable(page.left(4000)));
}

// The page names nothing outside itself: no link, no source and no style
// from elsewhere, and a policy that stops any script.
void TestPartyPage::fetchesNothing()
{
    CharacterRecord c = corwin();
    c.ImageFile = path(QStringLiteral("mira.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(c.ImageFile));
    const QString page = pageOf({c});

    // Every src and href must be a data URL or a fragment inside the page. Exactly two appear
    // here: the embedded picture and the link from the table row to the card.
    static const QRegularExpression reference(QStringLiteral("(src|href)=\"([^\"]*)\""));
    int references = 0;
    for (auto match = reference.globalMatch(page); match.hasNext(); ++references) {
        const QString target = match.next().captured(2);
        QVERIFY2(target.startsWith(u"data:") || target.startsWith(u'#'), qPrintable(target));
    }
    QCOMPARE(references, 2); // the picture and the table's link to the card
    QVERIFY(!page.contains(QStringLiteral("url(")));
    QVERIFY(!page.contains(QStringLiteral("@import")));
    // The page's content security policy blocks every source by default. Pictures may come only
    // from data URLs and styles only from the inline style block, so no script may run.
    QVERIFY(page.contains(QStringLiteral("content=\"default-src 'none'; img-src data:; style-src 'unsafe-inline'\"")));
    QCOMPARE(page.count(QStringLiteral("<style>")), 1);
}

void TestPartyPage::embedsPicturesScaled_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("seeThrough");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QSize>("embedded");

    // The longer side is scaled down to 512 and the aspect ratio is kept: 2000x1000 becomes
    // 512x256, and 600x1200 becomes 256x512. A picture already inside 512 keeps its size.
    // Photographs are embedded as JPEG. Pictures with transparency, flat drawings and bitmaps are
    // embedded as PNG, with the alpha channel only where the source had one.
    QTest::newRow("large photograph") << "jpg" << QSize(2000, 1000) << false << "image/jpeg" << QSize(512, 256);
    QTest::newRow("tall photograph") << "jpg" << QSize(600, 1200) << false << "image/jpeg" << QSize(256, 512);
    QTest::newRow("small photograph") << "jpg" << QSize(300, 200) << false << "image/jpeg" << QSize(300, 200);
    QTest::newRow("see-through drawing") << "png" << QSize(1024, 1024) << true << "image/png" << QSize(512, 512);
    // Two colours in flat fields: smaller as PNG than as JPEG.
    QTest::newRow("flat drawing") << "png" << QSize(700, 350) << false << "image/png" << QSize(512, 256);
    QTest::newRow("bitmap") << "bmp" << QSize(512, 100) << false << "image/png" << QSize(512, 100);
}

void TestPartyPage::embedsPicturesScaled()
{
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(bool, seeThrough);
    QFETCH(QString, mimeType);
    QFETCH(QSize, embedded);

    // The picture is white, or transparent when it is see-through, with its top-left quarter
    // filled dark blue.
    QImage picture(size, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(seeThrough ? Qt::transparent : Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::darkBlue);
    }
    CharacterRecord c = corwin();
    c.ImageFile = path(QStringLiteral("picture.") + format);
    QVERIFY(picture.save(c.ImageFile));

    const QList<Embedded> pictures = embeddedPictures(pageOf({c}));

    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().mimeType, mimeType);
    QCOMPARE(pictures.first().image.size(), embedded);
    QCOMPARE(pictures.first().image.hasAlphaChannel(), seeThrough);
    // The picture is the picture: its dark quarter stays where it was.
    const QColor corner = pictures.first().image.pixelColor(embedded.width() / 8, embedded.height() / 8);
    QVERIFY2(corner.blue() > 100 && corner.red() < 60, qPrintable(corner.name()));
}

void TestPartyPage::leavesOutAnUnreadablePicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // Each kind of bad picture file has its own reason in the note.
    QTest::newRow("missing") << "missing" << "the file was not found";
    QTest::newRow("not a picture") << "broken" << "it is not a picture Kestrin can read";
    QTest::newRow("cut short") << "cut" << "it is not a picture Kestrin can read";
    QTest::newRow("folder") << "folder" << "it is a folder, a pipe or a device, not a file";
    QTest::newRow("pipe") << "pipe" << "it is a folder, a pipe or a device, not a file";
    QTest::newRow("device") << "device" << "it is a folder, a pipe or a device, not a file";
}

void TestPartyPage::leavesOutAnUnreadablePicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    CharacterRecord c = corwin();
    c.ImageFile = path(QStringLiteral("card.png"));
    // The pipe object must outlive the rendering so the pipe exists while the page is built. The
    // test then checks that the page never opened it, since opening a pipe that has no writer can
    // block.
    std::unique_ptr<SilentPipe> pipe;
    if (kind == u"broken") {
        QFile file(c.ImageFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>not a picture</html>");
    } else if (kind == u"cut") {
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(c.ImageFile));
        // Cutting the saved file to 60 bytes keeps its start but loses the picture data.
        QVERIFY(QFile::resize(c.ImageFile, 60));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(c.ImageFile));
    } else if (kind == u"pipe") {
        pipe = std::make_unique<SilentPipe>(c.ImageFile);
        QVERIFY(pipe->isValid());
    } else if (kind == u"device") {
        // A device such as /dev/zero is refused like a folder or a pipe, instead of being read as
        // a file.
        c.ImageFile = QStringLiteral("/dev/zero");
    }
    // A second character with a good picture shows that one unreadable picture leaves out only
    // itself.
    CharacterRecord fiona;
    fiona.Name = QStringLiteral("Fiona");
    fiona.ImageFile = path(QStringLiteral("fiona.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(fiona.ImageFile));

    const QString page = pageOf({c, fiona});

    // The note names the picture by its file name alone, without the folder.
    const QString name = QFileInfo(c.ImageFile).fileName();
    QVERIFY2(page.contains(QStringLiteral("<p class=\"note\">The picture \"%1\" is left out: %2.</p>")
                               .arg(name, reason)),
             qPrintable(page.mid(page.indexOf(u"<main>"), 3000)));
    // The other character's picture is there.
    QCOMPARE(embeddedPictures(page).size(), 1);
    if (pipe)
        QVERIFY(!pipe->wasOpened());
}

void TestPartyPage::writesThePage()
{
    Roster roster;
    roster.append(corwin());
    // An empty file name and nothing hidden; only the written page is checked here.
    const PartyPage page(QString(), 0);
    const QString file = path(QStringLiteral("party.html"));

    // write returns no error when the page is written.
    QCOMPARE(page.write(roster, file), std::nullopt);

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The file holds exactly html() encoded as UTF-8, starting with the doctype and declaring
    // utf-8.
    QCOMPARE(bytes, page.html(roster).toUtf8());
    QVERIFY(bytes.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(bytes.contains("<meta charset=\"utf-8\">"));
    QVERIFY(bytes.contains("<title>The party</title>"));
}

void TestPartyPage::reportsAFolderThatIsMissing()
{
    Roster roster;
    roster.append(corwin());
    const QString file = path(QStringLiteral("gone/party.html"));

    // The folder "gone" is never created, so the write fails with PathNotFound. The message names
    // only the file, and no file is left behind.
    const std::optional<FileError> error = PartyPage(QString(), 0).write(roster, file);

    QVERIFY(error);
    QCOMPARE(error->number, int(FileError::PathNotFound));
    QCOMPARE(PartyPage::errorMessage(file, *error),
             QStringLiteral("The party page could not be written to \"party.html\". The folder was not found."));
    QVERIFY(!QFileInfo::exists(file));
}

QTEST_GUILESS_MAIN(TestPartyPage)
#include "tst_partypage.moc"
