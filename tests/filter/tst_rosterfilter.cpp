/*
 * Checks RosterFilter without any window. parse turns a filter text into search words, conditions
 * and subplot terms, problems gives a reason for each term that could not be read, and matches
 * tests one CharacterRecord. Most tests parse a text and run it over family(), four fixed
 * characters rebuilt on each matching call, and compare the names that pass in family order. Other
 * tests build records with single fields set to pin down four things: how attributes without a
 * number compare, how subplot names match, how they are written back as terms, and what counts as
 * no filter.
 */
#include "filter/RosterFilter.h"
#include "model/CharacterRecord.h"
#include "model/PlotName.h"

#include <QTest>

#include <vector>

namespace {

// Every record built here has END "12abc" and WAR "chaos", so only name, PSY, STR and luck differ
// unless family() sets more.
CharacterRecord character(const QString &name, const QString &psyche, const QString &strength, qint16 luck)
{
    CharacterRecord record;
    record.Name = name;
    record.Psyche = Attribute(psyche);
    record.Strength = Attribute(strength);
    record.Endurance = Attribute(QStringLiteral("12abc"));
    record.Warfare = Attribute(QStringLiteral("chaos"));
    record.Luck = luck;
    return record;
}

// Corwin, Fiona, Brand and Random; each with some texts of their own.
std::vector<CharacterRecord> family()
{
    CharacterRecord corwin = character(QStringLiteral("Corwin"), QStringLiteral("Amber"), QStringLiteral("30"), 3);
    corwin.BioText = QStringLiteral("Walked the Pattern\r\nat Rebma");
    corwin.MoonStones = 2;
    corwin.Pattern = 3;
    CharacterRecord fiona = character(QStringLiteral("Fiona"), QStringLiteral("45"), QStringLiteral("Human"), -2);
    fiona.Warfare = Attribute(QStringLiteral("Amber"));
    fiona.PointsInReserve = 7;
    fiona.Logrus = 2;
    fiona.BioText = QStringLiteral("Met Bénédict at Mérida");
    CharacterRecord brand = character(QStringLiteral("Brand"), QStringLiteral("50.5"), QStringLiteral("chaos"), 0);
    brand.SubplotCount = 1;
    // SubplotNames counts from 1: with SubplotCount at 1, only index 1 is Brand's.
    brand.SubplotNames[1] = QStringLiteral("The Black Road");
    // A subplot past the count is not the character's.
    brand.SubplotNames[2] = QStringLiteral("Tir-na Nog'th");
    // P1 is no number, so PSY conditions other than != leave Random out.
    CharacterRecord random = character(QStringLiteral("Random"), QStringLiteral("P1"), QStringLiteral("-5"), 5);
    random.ImageFile = QStringLiteral("rebma.png");
    return {corwin, fiona, brand, random};
}

// Names come out in family order, so each expected list must be in that order too.
QStringList matching(const RosterFilter &filter)
{
    QStringList names;
    for (const CharacterRecord &record : family()) {
        if (filter.matches(record))
            names << record.Name;
    }
    return names;
}

} // namespace

// What a filter text lets through, read without any window.
class TestRosterFilter : public QObject
{
    Q_OBJECT

private slots:
    void termsSelectCharacters_data();
    void termsSelectCharacters();
    void unreadableTermsHideNothing_data();
    void unreadableTermsHideNothing();
    void withoutNumberOnlyNotEqualHolds_data();
    void withoutNumberOnlyNotEqualHolds();
    void subplotTermsFindThePlot_data();
    void subplotTermsFindThePlot();
    void subplotTermReadsBack_data();
    void subplotTermReadsBack();
    void emptyTextIsNoFilter();
    void longTextIsReadWhole();
};

void TestRosterFilter::termsSelectCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    const auto row = [](const char *text, const QStringList &names) {
        QTest::newRow(text) << QString::fromUtf8(text) << names;
    };
    row("cor", {"Corwin"});
    row("FIONA", {"Fiona"});
    row("rebma", {"Corwin"}); // the bio, not the picture's path
    row("black road", {"Brand"});
    // In quotes the words must come together and in that order, so the reversed phrase on the next
    // row finds nobody.
    row("\"black road\"", {"Brand"});
    row("\"road black\"", {});
    // Brand's second subplot lies past SubplotCount and is not searched.
    row("nog'th", {});
    row("human", {"Fiona"}); // an attribute's text
    row("and", {"Brand", "Random"});
    // Every word has to match, and only Brand has both.
    row("and black", {"Brand"});
    row("PSY>40", {"Fiona", "Brand"});
    row("PSY>=45", {"Fiona", "Brand"});
    row("merida", {"Fiona"}); // accents and case ignored
    row("MÉRIDA", {"Fiona"});
    row("bénédict mérida", {"Fiona"});
    row("rébma", {"Corwin"}); // an accent typed where the text has none
    row("\xef\xac\x81ona", {"Fiona"}); // the ligature "fi"
    row("PSY<45", {"Corwin"}); // "P1" is no number, though its sort reads it as 0
    row("PSY<=0", {"Corwin"});
    row("PSY=50.5", {"Brand"});
    row("PSY>&H20", {"Fiona", "Brand"});
    row("PSY!=Amber", {"Fiona", "Brand", "Random"});
    // Column names and rank words ignore case, and blanks around the operator are allowed.
    row("psyche = amber", {"Corwin"});
    row("STR=Human", {"Fiona"});
    // Rank words compare as numbers: Fiona's Human equals -25, and the Warfare row below finds
    // every chaos at -10.
    row("STR = -25", {"Fiona"});
    row("Strength<Chaos", {"Fiona"});
    // Brand's chaos equals Chaos, so <= takes him in.
    row("STR<=CHAOS", {"Fiona", "Brand"});
    row("END=12", {}); // "12abc" is no number, though it sorts at 12
    row("END!=12", {"Corwin", "Fiona", "Brand", "Random"});
    row("WAR=Amber", {"Fiona"});
    row("Warfare=-10", {"Corwin", "Brand", "Random"});
    row("LUCK>0", {"Corwin", "Random"});
    row("luck<0", {"Fiona"});
    row("Moon Stones>=2", {"Corwin"});
    // Moon Stones reads the same with or without the blank, and an unset count is 0.
    row("MoonStones=0", {"Fiona", "Brand", "Random"});
    row("Points>5", {"Fiona"});
    // Points and Points in reserve name the same column, as Pattern and Pattern Mastery do below.
    row("Points in reserve>5", {"Fiona"});
    row("Pattern>0", {"Corwin"});
    row("Pattern Mastery>0", {"Corwin"});
    row("pattern mastery >= 3", {"Corwin"});
    // The word cor in front of a power name stays a search word and does not become part of the
    // column.
    row("cor Pattern Mastery>0", {"Corwin"});
    row("Logrus Mastery!=0", {"Fiona"});
    row("Shape Shifting=0", {"Corwin", "Fiona", "Brand", "Random"});
    row("PowerWords<0", {});
    // Corwin's STR 30 passes but his WAR is chaos, and Fiona has Amber but STR -25, so both terms
    // hold for nobody.
    row("STR>20, WAR=Amber", {});
    row("PSY>0,LUCK>=0", {"Brand"});
    row("br PSY>0", {"Brand"});
}

void TestRosterFilter::termsSelectCharacters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    const RosterFilter filter = RosterFilter::parse(text);
    QCOMPARE(filter.problems(), QStringList());
    QVERIFY(filter.isActive());
    QCOMPARE(matching(filter), names);
}

// A term that cannot be read says why and holds for everyone; the terms
// read beside it still apply.
void TestRosterFilter::unreadableTermsHideNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("names");
    const QStringList everyone{"Corwin", "Fiona", "Brand", "Random"};
    const QString columns = "PSY, STR, END, WAR, LUCK, Moon Stones, Points, a power (Pattern, Logrus, Trump, "
                            "Shape Shifting, Power Words, Sorcery, Conjuration) or Subplot";
    QTest::newRow("unknown column") << "AGE>3"
                                    << "\"AGE>3\": AGE is not a column; use " + columns + "."
                                    << everyone;
    QTest::newRow("no value") << "STR>" << "\"STR>\" needs a number or a rank word after >." << everyone;
    QTest::newRow("word value") << "WAR=Ambr"
                                << "\"WAR=Ambr\": Ambr is neither a number nor a rank word (Amber, Chaos, Human)."
                                << everyone;
    QTest::newRow("no column") << ">20"
                               << "\">20\" needs a column before >: " + columns + "."
                               << everyone;
    QTest::newRow("bad operator") << "STR=>20" << "\"STR=>20\": => is not a comparison; use >, >=, <, <=, = or !=."
                                  << everyone;
    QTest::newRow("mistyped power") << "Pattern Mastry>0"
                                    << "\"Pattern Mastry>0\": Pattern Mastry is not a column; use " + columns + "."
                                    << everyone;
    // The quotes keep the comma from splitting the term, and the message shows the value without
    // them.
    QTest::newRow("thousands separator") << "STR>\"1,234\""
                                         << "\"STR>1,234\": 1,234 is neither a number nor a rank word (Amber, "
                                            "Chaos, Human)."
                                         << everyone;
    QTest::newRow("subplot compared") << "Subplot>Exile" << "\"Subplot>Exile\": a subplot is found with = or !=."
                                      << everyone;
    // Quoted blanks give no name at all.
    QTest::newRow("subplot without name") << "Subplot=\"  \""
                                          << "\"Subplot=  \" needs a subplot name after =, in quotes when it has "
                                             "blanks: Subplot=\"The Exile\"."
                                          << everyone;
    // LUCK>0 still hides Fiona and Brand while STR>x is reported and holds for everyone.
    QTest::newRow("beside a good term") << "LUCK>0 STR>x"
                                        << "\"STR>x\": x is neither a number nor a rank word (Amber, Chaos, Human)."
                                        << QStringList{"Corwin", "Random"};
}

void TestRosterFilter::unreadableTermsHideNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(QStringList, names);
    const RosterFilter filter = RosterFilter::parse(text);
    QCOMPARE(filter.problems(), QStringList{problem});
    QCOMPARE(matching(filter), names);
}

// An attribute that is empty or no number has nothing to compare: it meets
// no condition but "is not", so that = and != part the roster between them.
void TestRosterFilter::withoutNumberOnlyNotEqualHolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("holds");
    const auto rows = [](const char *name, const QString &text) {
        // Each text meets the same five terms, and only the two with != hold. So STR=Amber fails
        // and STR!=Amber holds for the same record, and the pair splits any roster between them.
        for (const char *term : {"STR<5", "STR>=0", "STR=Amber", "STR!=5", "STR!=Amber"}) {
            const bool notEqual = QByteArray(term).contains("!=");
            QTest::addRow("%s %s", name, term) << text << QString::fromLatin1(term) << notEqual;
        }
    };
    rows("no value", QStringLiteral("(none)"));
    rows("empty", QString());
    rows("blanks", QStringLiteral("  "));
    rows("code", QStringLiteral("P1"));
    rows("thousands separator", QStringLiteral("1,234"));
}

void TestRosterFilter::withoutNumberOnlyNotEqualHolds()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(bool, holds);
    CharacterRecord character;
    character.Name = QStringLiteral("Deirdre");
    // Only the marker "(none)" builds Attribute::none(); every other row passes its text to the
    // Attribute constructor, empty text included.
    character.Strength = text == u"(none)" ? Attribute::none() : Attribute(text);
    const RosterFilter filter = RosterFilter::parse(term);
    QCOMPARE(filter.problems(), QStringList());
    QCOMPARE(filter.matches(character), holds);
    // None of these texts may give valueOf a number.
    QCOMPARE(RosterFilter::valueOf(character, RosterFilter::Column::Strength), std::nullopt);
}

// A subplot term holds for characters with a subplot of the same plot:
// letter case and blanks aside, the whole name, subplots past the count not
// counted.
void TestRosterFilter::subplotTermsFindThePlot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    const auto row = [](const char *text, const QStringList &names) {
        QTest::newRow(text) << QString::fromUtf8(text) << names;
    };
    row("Subplot=\"The Exile\"", {"Oberon", "Dara"});
    row("subplot = \"the exile\"", {"Oberon", "Dara"});
    // The whole name must match: Exile does not find The Exile, only Bleys's plot named Exile.
    row("Subplot=exile", {"Bleys"});
    row("Subplot=Exile Subplot=\"Black Road\"", {"Bleys"});
    // Dara's spaced-out " the   EXILE " counts as The Exile, so != leaves her out along with
    // Oberon.
    row("Subplot!=\"The Exile\"", {"Bleys", "Llewella"});
    row("Subplot=\"The\"", {});
    // Doubled quotes inside quotes stand for one quote each, giving Say "No".
    row("Subplot=\"Say \"\"No\"\"\"", {"Llewella"});
    row("\"\"\"no\"\"\"", {"Llewella"}); // a word with quotes
    row("Subplot=Tir", {});
}

void TestRosterFilter::subplotTermsFindThePlot()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    const auto withPlots = [](const char *name, const QStringList &plots) {
        CharacterRecord character;
        character.Name = QString::fromLatin1(name);
        for (const QString &plot : plots)
            character.SubplotNames[std::size_t(++character.SubplotCount)] = plot;
        return character;
    };
    std::vector<CharacterRecord> roster{withPlots("Oberon", {"The Exile"}),
                                        withPlots("Bleys", {"Black Road", "Exile"}),
                                        withPlots("Dara", {"Chaos", " the   EXILE "}),
                                        withPlots("Llewella", {"Say \"No\""})};
    // Past the count, a subplot is not the character's.
    roster[3].SubplotNames[2] = QStringLiteral("Tir");
    const RosterFilter filter = RosterFilter::parse(text);
    QCOMPARE(filter.problems(), QStringList());
    QStringList shown;
    for (const CharacterRecord &character : roster) {
        if (filter.matches(character))
            shown << character.Name;
    }
    QCOMPARE(shown, names);
}

// The term written for a plot's name is read back as that plot.
void TestRosterFilter::subplotTermReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("term");
    QTest::newRow("one word") << "Exile" << "Subplot=Exile";
    // Leading, trailing and doubled blanks are dropped, and the name is quoted because a blank
    // remains.
    QTest::newRow("blanks") << " The  Exile " << "Subplot=\"The Exile\"";
    // Quotes inside the name are doubled within the outer quotes.
    QTest::newRow("quotes") << "Say \"No\"" << "Subplot=\"Say \"\"No\"\"\"";
    // A comma or an operator sign is also enough to make the name quoted.
    QTest::newRow("comma") << "Rebma,Amber" << "Subplot=\"Rebma,Amber\"";
    QTest::newRow("operator") << "A<B" << "Subplot=\"A<B\"";
    // Accents alone need no quotes.
    QTest::newRow("accents") << "Mérida" << "Subplot=Mérida";
}

void TestRosterFilter::subplotTermReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, term);
    QCOMPARE(RosterFilter::subplotTerm(name), term);
    const RosterFilter filter = RosterFilter::parse(term);
    QCOMPARE(filter.problems(), QStringList());
    // The term must parse back to one subplot term with nothing left as search words. Its key
    // equals PlotName::key of the raw name, and has is set as for =.
    QVERIFY(filter.words().isEmpty());
    QCOMPARE(filter.plots().size(), std::size_t(1));
    QCOMPARE(filter.plots().front().key, PlotName::key(name));
    QVERIFY(filter.plots().front().has);
}

void TestRosterFilter::emptyTextIsNoFilter()
{
    // A null text, blanks with only commas, and an empty pair of quotes each leave no term.
    for (const QString &text : {QString(), QStringLiteral("  , ,"), QStringLiteral("\"\"")}) {
        const RosterFilter filter = RosterFilter::parse(text);
        QVERIFY2(!filter.isActive(), qPrintable(text));
        QCOMPARE(matching(filter).size(), 4);
    }
}

// A pasted text of a million characters is one word, read whole.
void TestRosterFilter::longTextIsReadWhole()
{
    const RosterFilter filter = RosterFilter::parse(QString(1000000, u'x') + QStringLiteral(" PSY>1"));
    // The word ends at the blank, so the condition after it is still read.
    QCOMPARE(filter.words().size(), 1);
    QCOMPARE(filter.words().constFirst().size(), 1000000);
    QCOMPARE(filter.conditions().size(), std::size_t(1));
    // PSY>1 alone would pass Fiona and Brand, but nobody has the long word, so nobody matches.
    QCOMPARE(matching(filter), QStringList());
}

QTEST_GUILESS_MAIN(TestRosterFilter)
#include "tst_rosterfilter.moc"
