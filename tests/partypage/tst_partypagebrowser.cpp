/*
 * Renders the generated party page in headless Chromium and checks what a browser actually makes
 * of it. initTestCase builds a four-character roster with hostile markup, a real and an unreadable
 * picture and overlong words, then writes party.html into a temporary folder; every other test
 * reads that file, and all of them are skipped when Chromium is absent. renderedDom runs the
 * browser once per call and returns the dumped DOM. layout loads the page inside a script wrapper,
 * pulls JSON figures out of the wrapper's result element and caches them by width and arguments,
 * so fitsTheWindow and followsTheDarkSetting share one render at 1280 pixels.
 */
#include "model/Roster.h"
#include "partypage/PartyPage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Each piece would become an element or a script, or would close a style block, if the page wrote
// it unescaped; the tests expect it back verbatim as text.
const QString HostileBio = QStringLiteral("<script>alert(1)</script> and <img src=x onerror=alert(2)> then </style>"
                                          "<b>not bold</b> & more");
// The wrapper reads the heading and bio of the card with id c2, and the tests expect Fiona's texts
// there, so she must stay second in the roster.
const QString HostileName = QStringLiteral("Fiona <img src=y onerror=alert(3)>");
// One word longer than any screen is wide.
const QString LongWord = QString(600, u'W');
// All four characters appended in initTestCase are expected as cards.
constexpr int CardCount = 4;

// Loads the page in a frame as wide as asked, reads how it was laid out and
// writes the figures into its own page, which --dump-dom then shows. Only
// this wrapper holds a script: the page has none, and its policy would stop
// one.
const QString Wrapper = QStringLiteral(R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>html, body { margin: 0; } iframe { border: 0; display: block; }</style></head>
<body><iframe id="page" src="party.html" style="width: %1px; height: 800px"></iframe><pre id="result"></pre>
<script>
window.addEventListener('load', () => {
  const view = document.getElementById('page').contentWindow;
  const doc = view.document;
  const shown = [...doc.querySelectorAll('body *')].filter(e => e.getClientRects().length > 0);
  const cards = [...doc.querySelectorAll('.card')];
  const table = doc.querySelector('table.party');
  const bio = doc.querySelector('#c2 .bio');
  document.getElementById('result').textContent = JSON.stringify({
    viewport: doc.documentElement.clientWidth,
    scrollWidth: doc.documentElement.scrollWidth,
    rightmost: Math.max(...shown.map(e => e.getBoundingClientRect().right)),
    tableShown: getComputedStyle(table).display !== 'none',
    cards: cards.length,
    cardsInFirstRow: cards.filter(c => c.offsetTop === cards[0].offsetTop).length,
    scripts: doc.scripts.length,
    images: doc.images.length,
    picturesDrawn: [...doc.images].filter(i => i.complete && i.naturalWidth > 0).length,
    bio: encodeURIComponent(bio ? bio.textContent : ''),
    name: encodeURIComponent(doc.querySelector('#c2 h2').textContent),
    dark: view.matchMedia('(prefers-color-scheme: dark)').matches,
    background: getComputedStyle(doc.body).backgroundColor
  });
});
</script></body></html>
)html");

// How the DOM shows a text node: markup characters as references.
QString domText(QString text)
{
    // The ampersand goes first, or the & of each reference made for < and > would be escaped
    // again: "a<b" must give "a&lt;b", not "a&amp;lt;b". Quotes are left alone, so Fiona's quoted
    // subplot text matches as it stands.
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

} // namespace

// The party page of a test roster (hostile texts, a picture, a broken
// picture, a word longer than a phone is wide) rendered by Chromium, as
// the players' browser would: every name and value in the rendered DOM, no
// element made from a text, nothing wider than the window at 360 and 1280
// pixels, and the reader's dark setting followed.
class TestPartyPageBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Skips every test when no chromium executable is on the path; otherwise builds the roster and
    // the page the other tests read.
    void initTestCase();

    void domHoldsEveryValueAsText();
    void fitsTheWindow_data();
    void fitsTheWindow();
    void followsTheDarkSetting();

private:
    // The DOM Chromium dumps after loading the file, with the window that
    // wide and any extra arguments.
    QString renderedDom(const QString &file, int width, const QStringList &extra = {});
    // The figures the wrapper reads of the page laid out that wide; each
    // width and arguments rendered once.
    QJsonObject layout(int width, const QStringList &extra = {});

    // Path of the browser found in initTestCase; the other tests only run when it is not empty.
    QString m_chromium;
    // Holds the pictures, party.html and the wrappers, so the wrapper's relative iframe source
    // finds the page beside it.
    QTemporaryDir m_dir;
    // Figures keyed by width and extra arguments, so each combination launches the browser once,
    // whichever test asks first.
    QHash<QString, QJsonObject> m_layouts;
    // Written into the page and read back by domHoldsEveryValueAsText for the texts it expects to
    // find.
    Roster m_roster;
};

void TestPartyPageBrowser::initTestCase()
{
    m_chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (m_chromium.isEmpty())
        QSKIP("Chromium is not installed, so the page is not checked in a browser: "
              "./build.sh install chromium (CI installs it with the test packages).");
    QVERIFY(m_dir.isValid());

    // Corwin carries a value of every kind, a readable picture, and the Pattern value the power
    // check expects as 31.
    CharacterRecord corwin;
    corwin.Name = QStringLiteral("Corwin");
    corwin.Psyche = Attribute(QStringLiteral("Amber"));
    corwin.Strength = Attribute(QStringLiteral("42"));
    corwin.Endurance = Attribute(QStringLiteral("-3"));
    corwin.Warfare = Attribute(QStringLiteral("Chaos"));
    corwin.Luck = 17;
    corwin.MoonStones = 6;
    corwin.PointsInReserve = 9;
    corwin.Pattern = 31;
    corwin.BioText = QStringLiteral("Walked the Pattern twice.");
    corwin.SubplotCount = 1;
    corwin.SubplotNames[1] = QStringLiteral("Exile");
    corwin.SubplotText[1] = QStringLiteral("Left the court for Avalon");
    // Wider than either window, so the layout checks fail unless the page scales it down; the dark
    // quarter keeps it from being one flat colour.
    QImage picture(1600, 1000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(0, 0, 800, 500, Qt::darkBlue);
    // The .jpg suffix makes QImage::save write JPEG, which the page is expected to embed as a
    // data:image/jpeg URL.
    corwin.ImageFile = m_dir.filePath(QStringLiteral("corwin.jpg"));
    QVERIFY(picture.save(corwin.ImageFile));
    m_roster.append(corwin);

    CharacterRecord fiona;
    fiona.Name = HostileName;
    fiona.Psyche = Attribute(QStringLiteral("<i>Human</i>"));
    fiona.Strength = Attribute(QStringLiteral("7"));
    fiona.Endurance = Attribute(QStringLiteral("Human"));
    fiona.Warfare = Attribute(QStringLiteral("13"));
    fiona.Luck = -4;
    fiona.Sorcery = 23;
    fiona.BioText = HostileBio;
    // A file that is not a readable picture: the page is expected to name it in a note and leave
    // it out, so only one img remains.
    fiona.ImageFile = m_dir.filePath(QStringLiteral("broken.png"));
    QFile broken(fiona.ImageFile);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\n but then nothing of a picture");
    broken.close();
    fiona.SubplotCount = 1;
    // Written raw, this would close the list and section and open a second h1; the test counts
    // exactly one h1.
    fiona.SubplotNames[1] = QStringLiteral("</dl></section><h1>Forged</h1>");
    fiona.SubplotText[1] = QStringLiteral("Rival of \"Bleys\"");
    m_roster.append(fiona);

    // The word has no break point, so only wrapping inside words keeps this card within a 360
    // pixel window.
    CharacterRecord longWords;
    longWords.Name = LongWord;
    longWords.Psyche = Attribute(QString(300, u'9'));
    longWords.BioText = LongWord + u' ' + LongWord;
    m_roster.append(longWords);

    // Bleys has only Trump set, for the Trump Artistry entry.
    CharacterRecord bleys;
    bleys.Name = QStringLiteral("Bleys");
    bleys.Trump = 12;
    m_roster.append(bleys);

    // The write must report no failure; every other test reads the party.html it leaves in the
    // temporary folder.
    QVERIFY(!PartyPage(QStringLiteral("party.txt"), 2).write(m_roster, m_dir.filePath(QStringLiteral("party.html"))));
}

QString TestPartyPageBrowser::renderedDom(const QString &file, int width, const QStringList &extra)
{
    // A fresh profile per run keeps runs from sharing browser state and is deleted when this
    // returns.
    QTemporaryDir profile;
    QProcess chromium;
    chromium.setProgram(m_chromium);
    // The flags keep the browser from background networking, updates and sync; the window size
    // sets the width the layout checks rely on, and --dump-dom with the URL goes last, after any
    // extra arguments.
    chromium.setArguments(QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                      QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                                      QStringLiteral("--no-first-run"),
                                      QStringLiteral("--disable-background-networking"),
                                      QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                                      QStringLiteral("--user-data-dir=") + profile.path(),
                                      QStringLiteral("--window-size=%1,800").arg(width)}
                          + extra
                          + QStringList{QStringLiteral("--dump-dom"), QUrl::fromLocalFile(file).toString()});
    chromium.start();
    // On timeout the process is killed and waited for, so no browser outlives the test; the empty
    // string then makes each caller's checks fail.
    if (!chromium.waitForFinished(120000)) {
        chromium.kill();
        chromium.waitForFinished();
        qWarning("Chromium did not finish within two minutes");
        return QString();
    }
    // A bad exit is only warned about, with the last 2000 bytes of stderr; whatever was dumped is
    // still returned for the checks to judge.
    if (chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0)
        qWarning("Chromium failed: %s", chromium.readAllStandardError().right(2000).constData());
    return QString::fromUtf8(chromium.readAllStandardOutput());
}

QJsonObject TestPartyPageBrowser::layout(int width, const QStringList &extra)
{
    // Plain 1280 gives the key "1280"; 1280 with --force-dark-mode gives "1280--force-dark-mode".
    const QString key = QString::number(width) + extra.join(u' ');
    if (const auto known = m_layouts.constFind(key); known != m_layouts.cend())
        return *known;
    // The file is named by width alone, so the dark render rewrites the same wrapper with
    // identical content.
    const QString wrapper = m_dir.filePath(QStringLiteral("wrapper-%1.html").arg(width));
    QFile file(wrapper);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // %1 sets the iframe width, so the frame is exactly as wide as the window asked for.
    file.write(Wrapper.arg(width).toUtf8());
    file.close();
    // File pages are each an origin of their own unless this allows the
    // wrapper to look into the page's frame.
    const QString dom = renderedDom(wrapper, width, extra + QStringList{QStringLiteral("--allow-file-access-from-files")});
    // Dots match newlines too, so the result is caught even if the dump breaks it over lines.
    static const QRegularExpression result(QStringLiteral("<pre id=\"result\">(.*)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // The dump escapes & in text; the only texts that could hold markup characters arrive
    // percent-encoded, so undoing & alone yields the wrapper's JSON.
    const QString json = result.match(dom).captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QJsonObject figures = QJsonDocument::fromJson(json.toUtf8()).object();
    // An empty object is still cached, and the tests then fail on their isEmpty check.
    if (figures.isEmpty())
        qWarning("No figures in the wrapper's DOM: %s", qPrintable(dom.right(3000)));
    m_layouts.insert(key, figures);
    return figures;
}

void TestPartyPageBrowser::domHoldsEveryValueAsText()
{
    // Read straight from the page, without the wrapper, at desktop width.
    const QString dom = renderedDom(m_dir.filePath(QStringLiteral("party.html")), 1280);

    // A closing html tag shows the dump ran to the end; otherwise its first 2000 characters
    // explain what came back.
    QVERIFY2(dom.contains(QStringLiteral("</html>")), qPrintable(dom.left(2000)));
    for (int i = 0; i < m_roster.RosterCount(); ++i) {
        const CharacterRecord &c = m_roster.at(i);
        // Each value is looked for as a whole text node between tags, so ">42<" must appear; "42"
        // inside a longer text would not count.
        QStringList texts{c.Name, c.Psyche.text(), c.Strength.text(), c.Endurance.text(), c.Warfare.text(),
                          QString::number(c.Luck), QString::number(c.MoonStones),
                          QString::number(c.PointsInReserve), c.BioText};
        for (int k = 1; k <= c.SubplotCount; ++k)
            texts << c.SubplotNames[k] << c.SubplotText[k];
        for (const QString &text : std::as_const(texts)) {
            // For example "<i>Human</i>" must appear as ">&lt;i&gt;Human&lt;/i&gt;<".
            const QString shown = QStringLiteral(">%1<").arg(domText(text));
            QVERIFY2(dom.contains(shown), qPrintable(QStringLiteral("%1: %2").arg(c.Name.left(20), shown.left(80))));
        }
    }
    // Powers appear as definition-list entries: Corwin's 31, Fiona's 23 and Bleys's 12.
    for (const QString &power : {QStringLiteral("<dt>Pattern Mastery</dt><dd>31</dd>"),
                                 QStringLiteral("<dt>Sorcery</dt><dd>23</dd>"),
                                 QStringLiteral("<dt>Trump Artistry</dt><dd>12</dd>")})
        QVERIFY2(dom.contains(power), qPrintable(power));
    QVERIFY(dom.contains(QStringLiteral("4 of the roster's 6 characters are shown here; the filter hides the other 2.")));
    // Fiona's unreadable picture is named in a note instead of an img.
    QVERIFY(dom.contains(QStringLiteral("The picture \"broken.png\" is left out: it is not a picture Kestrin can read.")));
    // No element came from a text: the one picture is Corwin's, no script,
    // no bold, no second heading of the first rank.
    QCOMPARE(dom.count(QStringLiteral("<img")), 1);
    // The one image is embedded as data rather than linked to the file on disk.
    QVERIFY(dom.contains(QStringLiteral("<img src=\"data:image/jpeg;base64,")));
    QVERIFY(!dom.contains(QStringLiteral("<script")));
    QVERIFY(!dom.contains(QStringLiteral("<b>")));
    QVERIFY(!dom.contains(QStringLiteral("<i>")));
    // Only the page's own h1, so the forged heading stayed text.
    QCOMPARE(dom.count(QStringLiteral("<h1")), 1);
    // Only the page's own style block; the bio's closing style tag added or ended none.
    QCOMPARE(dom.count(QStringLiteral("<style")), 1);
    QCOMPARE(dom.count(QStringLiteral("<section class=\"card\"")), CardCount);
}

void TestPartyPageBrowser::fitsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("tableShown");

    // At 360 pixels the table is expected hidden and the cards stacked; at 1280 the table shows
    // and cards share a row.
    QTest::newRow("phone, 360 pixels") << 360 << false;
    QTest::newRow("desktop, 1280 pixels") << 1280 << true;
}

void TestPartyPageBrowser::fitsTheWindow()
{
    QFETCH(int, width);
    QFETCH(bool, tableShown);

    // Cached, so a later call at 1280 reuses this render.
    const QJsonObject figures = layout(width);

    QVERIFY(!figures.isEmpty());
    // The window less its scroll bar, when it shows one.
    const int viewport = figures.value(QStringLiteral("viewport")).toInt();
    // Up to 20 pixels may go to a scroll bar: at 360, a viewport of 345 passes and 339 fails.
    QVERIFY2(viewport <= width && viewport >= width - 20, qPrintable(QString::number(viewport)));
    // A scrollWidth beyond the viewport means something forces horizontal scrolling.
    QVERIFY2(figures.value(QStringLiteral("scrollWidth")).toInt() <= viewport,
             qPrintable(QString::number(figures.value(QStringLiteral("scrollWidth")).toInt())));
    // Each shown element's right edge must also lie inside the viewport, so the long word and the
    // picture are checked box by box.
    QVERIFY2(figures.value(QStringLiteral("rightmost")).toDouble() <= viewport,
             qPrintable(QString::number(figures.value(QStringLiteral("rightmost")).toDouble())));
    QCOMPARE(figures.value(QStringLiteral("tableShown")).toBool(), tableShown);
    QCOMPARE(figures.value(QStringLiteral("cards")).toInt(), CardCount);
    // On a phone the cards stand one under another; on a desktop side by side.
    const int firstRow = figures.value(QStringLiteral("cardsInFirstRow")).toInt();
    QVERIFY2(tableShown ? firstRow > 1 : firstRow == 1, qPrintable(QString::number(firstRow)));
    QCOMPARE(figures.value(QStringLiteral("scripts")).toInt(), 0);
    // One img, and it loaded with a nonzero natural width: the embedded JPEG decoded.
    QCOMPARE(figures.value(QStringLiteral("images")).toInt(), 1);
    QCOMPARE(figures.value(QStringLiteral("picturesDrawn")).toInt(), 1);
    // Percent-encoding lets the texts pass through the dump and the & unescape unchanged; decoding
    // must give back the hostile strings exactly.
    QCOMPARE(QUrl::fromPercentEncoding(figures.value(QStringLiteral("bio")).toString().toLatin1()), HostileBio);
    QCOMPARE(QUrl::fromPercentEncoding(figures.value(QStringLiteral("name")).toString().toLatin1()), HostileName);
}

void TestPartyPageBrowser::followsTheDarkSetting()
{
    // Reuses the 1280 render from fitsTheWindow when that ran first.
    const QJsonObject light = layout(1280);
    const QJsonObject dark = layout(1280, {QStringLiteral("--force-dark-mode")});

    QVERIFY(!light.value(QStringLiteral("dark")).toBool());
    QVERIFY(dark.value(QStringLiteral("dark")).toBool());
    // The exact computed colours the page's light and dark styles must give the body.
    QCOMPARE(light.value(QStringLiteral("background")).toString(), QStringLiteral("rgb(250, 248, 243)"));
    QCOMPARE(dark.value(QStringLiteral("background")).toString(), QStringLiteral("rgb(23, 22, 27)"));
}

QTEST_MAIN(TestPartyPageBrowser)
#include "tst_partypagebrowser.moc"
