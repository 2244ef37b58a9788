#include "filter/RosterFilter.h"
#include "model/CharacterRecord.h"

#include <QTest>

#include <vector>

namespace {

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
    CharacterRecord fiona = character(QStringLiteral("Fiona"), QStringLiteral("45"), QStringLiteral("Human"), -2);
    fiona.Warfare = Attribute(QStringLiteral("Amber"));
    fiona.PointsInReserve = 7;
    CharacterRecord brand = character(QStringLiteral("Brand"), QStringLiteral("50.5"), QStringLiteral("chaos"), 0);
    brand.SubplotCount = 1;
    brand.SubplotNames[1] = QStringLiteral("The Black Road");
    // A subplot past the count is not the character's.
    brand.SubplotNames[2] = QStringLiteral("Tir-na Nog'th");
    CharacterRecord random = character(QStringLiteral("Random"), QStringLiteral("P1"), QStringLiteral("-5"), 5);
    random.ImageFile = QStringLiteral("rebma.png");
    return {corwin, fiona, brand, random};
}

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
    row("\"black road\"", {"Brand"});
    row("\"road black\"", {});
    row("nog'th", {});
    row("human", {"Fiona"}); // an attribute's text
    row("and", {"Brand", "Random"});
    row("and black", {"Brand"});
    row("PSY>40", {"Fiona", "Brand"});
    row("PSY>=45", {"Fiona", "Brand"});
    row("PSY<45", {"Corwin", "Random"}); // "P1" counts as 0, as its sort reads it
    row("PSY<=0", {"Corwin", "Random"});
    row("PSY=50.5", {"Brand"});
    row("PSY!=Amber", {"Fiona", "Brand"});
    row("psyche = amber", {"Corwin", "Random"});
    row("STR=Human", {"Fiona"});
    row("STR = -25", {"Fiona"});
    row("Strength<Chaos", {"Fiona"});
    row("STR<=CHAOS", {"Fiona", "Brand"});
    row("END=12", {"Corwin", "Fiona", "Brand", "Random"}); // "12abc" sorts at 12
    row("WAR=Amber", {"Fiona"});
    row("Warfare=-10", {"Corwin", "Brand", "Random"});
    row("LUCK>0", {"Corwin", "Random"});
    row("luck<0", {"Fiona"});
    row("Moon Stones>=2", {"Corwin"});
    row("MoonStones=0", {"Fiona", "Brand", "Random"});
    row("Points>5", {"Fiona"});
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
    QTest::newRow("unknown column") << "AGE>3"
                                    << "\"AGE>3\": AGE is not a column; use PSY, STR, END, WAR, LUCK, Moon "
                                       "Stones or Points."
                                    << everyone;
    QTest::newRow("no value") << "STR>" << "\"STR>\" needs a number or a rank word after >." << everyone;
    QTest::newRow("word value") << "WAR=Ambr"
                                << "\"WAR=Ambr\": Ambr is neither a number nor a rank word (Amber, Chaos, Human)."
                                << everyone;
    QTest::newRow("no column") << ">20"
                               << "\">20\" needs a column before >: PSY, STR, END, WAR, LUCK, Moon Stones or "
                                  "Points."
                               << everyone;
    QTest::newRow("bad operator") << "STR=>20" << "\"STR=>20\": => is not a comparison; use >, >=, <, <=, = or !=."
                                  << everyone;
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

void TestRosterFilter::emptyTextIsNoFilter()
{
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
    QCOMPARE(filter.words().size(), 1);
    QCOMPARE(filter.words().constFirst().size(), 1000000);
    QCOMPARE(filter.conditions().size(), std::size_t(1));
    QCOMPARE(matching(filter), QStringList());
}

QTEST_GUILESS_MAIN(TestRosterFilter)
#include "tst_rosterfilter.moc"
