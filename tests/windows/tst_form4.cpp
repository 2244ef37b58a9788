/*
 * Tests Form4, the stat rankings window. Each test fills a Roster, which a RosterDocument is built
 * from, clicks Command1 and reads the four QTreeWidgets (Rank, Name, Value). The window also gets
 * a callback returning m_sortedBy and ScriptedDialogs for its messages. Rankings put the highest
 * value first, with rank words counting as points. Equal values keep the order of the previous
 * attribute's ranking, starting from roster order. After Update, the roster is reordered by the
 * current sort key, rank words are rewritten capitalised, and rosterReordered is emitted once.
 */
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "windows/Form4.h"

#include "ScriptedDialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <array>

namespace {

// Index i of this list pairs with index i of Attributes, and rankings_data and rankings rely on
// that pairing.
const QStringList RankingLists = {"lstPsycheRankings", "lstStrengthRankings",
                                  "lstEnduranceRankings", "lstWarfareRankings"};

using AttributeField = Attribute CharacterRecord::*;
// Pointers to members let one loop read or set any of the four attributes.
const AttributeField Attributes[] = {&CharacterRecord::Psyche, &CharacterRecord::Strength,
                                     &CharacterRecord::Endurance, &CharacterRecord::Warfare};

// Every field other than Name and Luck keeps its default.
CharacterRecord character(const QString &name, qint16 luck = 0)
{
    CharacterRecord record;
    record.Name = name;
    record.Luck = luck;
    return record;
}

// Names in their current roster order, used to see how Update rearranged the roster.
QStringList rosterNames(const Roster &roster)
{
    QStringList names;
    for (int i = 0; i < roster.RosterCount(); ++i)
        names << roster.at(i).Name;
    return names;
}

} // namespace

// Registering SortKey lets it serve as a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(SortKey)

// The stat rankings window: the four rankings with their ties and values, rank words written back,
// the roster put back in the order its list shows, and lists that need no sideways scrolling.
class TestForm4 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void emptyRosterKeepsEarlierRankings();
    void secondUpdateReplacesEveryRanking();
    void rankings_data();
    void rankings();
    void tiesFollowThePreviousRanking();
    void restoresTheRosterListOrder_data();
    void restoresTheRosterListOrder();
    void normalisesAllFourAttributes();
    void closingDiscardsTheWindow();
    void valueColumn_data();
    void valueColumn();
    void valuesFollowTheRankingOrder();
    void columnsFitTheirLists();

private:
    QTreeWidget *list(const QString &name) const;
    // Each row as "rank name".
    QStringList rows(const QString &listName) const;
    // The Value column, top row first.
    QStringList values(const QString &listName) const;
    void pressUpdate();
    // Characters given as a name and the four attributes as typed.
    void appendCharacters(const QList<std::array<const char *, 5>> &characters);

    // m_roster is declared before m_document, so it is constructed before m_document is built from
    // it.
    Roster m_roster;
    RosterDocument m_document{m_roster};
    // The window reads this value through the lambda, so a test can change the key after the
    // window exists.
    SortKey m_sortedBy = SortKey::Name;
    ScriptedDialogs m_dialogs;
    QPointer<Form4> m_window;
};

void TestForm4::init()
{
    // The roster is emptied in place, since m_document was built from this same object.
    m_roster.removeAll();
    m_sortedBy = SortKey::Name;
    m_dialogs.clear();
    // The lambda reads m_sortedBy when the window calls it, not when the window is created.
    m_window = new Form4(m_document, [this] { return m_sortedBy; }, m_dialogs);
    m_window->show();
}

void TestForm4::cleanup()
{
    delete m_window;
    QCOMPARE(m_dialogs.unusedAnswers(), 0);
}

QTreeWidget *TestForm4::list(const QString &name) const
{
    auto *found = m_window->findChild<QTreeWidget *>(name);
    if (!found)
        qFatal("no list %s", qPrintable(name));
    return found;
}

QStringList TestForm4::rows(const QString &listName) const
{
    QStringList result;
    const QTreeWidget *tree = list(listName);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->text(0) + ' ' + tree->topLevelItem(i)->text(1);
    return result;
}

QStringList TestForm4::values(const QString &listName) const
{
    QStringList result;
    const QTreeWidget *tree = list(listName);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->text(2);
    return result;
}

void TestForm4::pressUpdate()
{
    auto *button = m_window->findChild<QPushButton *>("Command1");
    QVERIFY(button);
    // Checking the caption, including the & of its access key, confirms the click goes to the
    // update button.
    QCOMPARE(button->text(), QStringLiteral("&Update Rankings"));
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestForm4::appendCharacters(const QList<std::array<const char *, 5>> &characters)
{
    for (const auto &fields : characters) {
        CharacterRecord record = character(fields[0]);
        for (int i = 0; i < 4; ++i)
            record.*Attributes[i] = Attribute(fields[i + 1]);
        m_roster.append(record);
    }
}

void TestForm4::startsEmpty()
{
    // Update is never pressed here, so a character in the roster must not fill the lists by
    // itself.
    m_roster.append(character("Corwin"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Amberite Rankings by Stat"));
    for (const QString &name : RankingLists) {
        QTreeWidget *tree = list(name);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Rank"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Value"));
        QCOMPARE(tree->columnCount(), 3);
    }
}

void TestForm4::emptyRosterKeepsEarlierRankings()
{
    QSignalSpy reordered(m_window.data(), &Form4::rosterReordered);
    m_roster.append(character("Corwin"));
    pressUpdate();
    m_roster.removeAll();

    // On an empty roster, Update shows one message, leaves the earlier rows in place, and emits no
    // second rosterReordered.
    pressUpdate();

    QCOMPARE(m_dialogs.messageTexts(), QStringList{"No Amberites to rank"});
    for (const QString &name : RankingLists)
        QCOMPARE(rows(name), QStringList{"1 Corwin"});
    QCOMPARE(reordered.count(), 1);
}

void TestForm4::secondUpdateReplacesEveryRanking()
{
    m_roster.append(character("Corwin"));
    m_roster.append(character("Eric"));
    pressUpdate();
    m_roster.removeAll();
    m_roster.append(character("Fiona"));

    pressUpdate();

    // A second Update replaces the rows instead of adding to them.
    for (const QString &name : RankingLists)
        QCOMPARE(rows(name), QStringList{"1 Fiona"});
}

void TestForm4::rankings_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");

    // Characters are named a, b, c, ... in roster order.
    for (int i = 0; i < 4; ++i) {
        const QByteArray list = RankingLists.at(i).toLatin1();
        // Amber counts as 0, so a=0, b=-5 and c=3 rank as c, a, b.
        QTest::newRow(list + " rank words at their points")
            << i << QStringList{"Amber", "-5", "3"} << QStringList{"1 c", "2 a", "3 b"};
        // b and d tie at 7 and keep roster order, and so do a and c at 2.
        QTest::newRow(list + " ties in roster order")
            << i << QStringList{"2", "7", "2", "7"} << QStringList{"1 b", "2 d", "3 a", "4 c"};
    }
}

void TestForm4::rankings()
{
    QFETCH(int, attribute);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);

    for (int i = 0; i < values.size(); ++i) {
        // Characters are named 'a' + i, so the names follow roster order.
        CharacterRecord record = character(QString(QChar('a' + i)));
        record.*Attributes[attribute] = Attribute(values.at(i));
        m_roster.append(record);
    }

    pressUpdate();

    QCOMPARE(rows(RankingLists.at(attribute)), expected);
}

void TestForm4::tiesFollowThePreviousRanking()
{
    // Equal Strength keeps the Psyche ranking's order, equal Endurance the
    // Strength ranking's, equal Warfare the Endurance ranking's.
    const QList<std::array<const char *, 5>> characters = {
        {"a", "1", "5", "9", "4"},
        {"b", "2", "5", "9", "4"},
        {"c", "3", "6", "9", "4"},
    };
    // Psyche 3, 2, 1 gives c, b, a. For Strength, c has 6 and leads, while a and b tie at 5 and
    // follow Psyche, so b comes before a. Endurance and Warfare are all equal, so each copies the
    // ranking before it. With plain roster order, a would come before b.
    appendCharacters(characters);

    pressUpdate();

    QCOMPARE(rows("lstPsycheRankings"), (QStringList{"1 c", "2 b", "3 a"}));
    QCOMPARE(rows("lstStrengthRankings"), (QStringList{"1 c", "2 b", "3 a"}));
    QCOMPARE(rows("lstEnduranceRankings"), (QStringList{"1 c", "2 b", "3 a"}));
    QCOMPARE(rows("lstWarfareRankings"), (QStringList{"1 c", "2 b", "3 a"}));
}

void TestForm4::restoresTheRosterListOrder_data()
{
    QTest::addColumn<SortKey>("sortedBy");
    QTest::addColumn<QStringList>("expected");

    // Name order here ignores case: Benedict, corwin, Eric.
    QTest::newRow("Name") << SortKey::Name << QStringList{"Benedict", "corwin", "Eric"};
    // Luck ranks highest first: 9, 4, 1.
    QTest::newRow("Luck") << SortKey::Luck << QStringList{"Eric", "Benedict", "corwin"};
    // Psyche 20, then Amber as 0, then Chaos as -10.
    QTest::newRow("Psyche") << SortKey::Psyche << QStringList{"corwin", "Benedict", "Eric"};
}

void TestForm4::restoresTheRosterListOrder()
{
    QFETCH(SortKey, sortedBy);
    QFETCH(QStringList, expected);

    CharacterRecord corwin = character("corwin", 1);
    corwin.Psyche = Attribute("20");
    CharacterRecord eric = character("Eric", 9);
    eric.Psyche = Attribute("Chaos");
    CharacterRecord benedict = character("Benedict", 4);
    benedict.Psyche = Attribute("Amber");
    m_roster.append(eric);
    m_roster.append(corwin);
    m_roster.append(benedict);
    m_sortedBy = sortedBy;
    QSignalSpy reordered(m_window.data(), &Form4::rosterReordered);

    pressUpdate();

    QCOMPARE(rosterNames(m_roster), expected);
    QCOMPARE(reordered.count(), 1);
    // A non-empty roster ranks without any message.
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestForm4::normalisesAllFourAttributes()
{
    CharacterRecord typed = character("typed");
    CharacterRecord points = character("points");
    for (AttributeField field : Attributes) {
        typed.*field = Attribute("amber");
        points.*field = Attribute("0");
    }
    CharacterRecord others = character("others");
    others.Psyche = Attribute("-10");
    others.Strength = Attribute("HUMAN");
    others.Endurance = Attribute("12");
    others.Warfare = Attribute("chaos");
    m_roster.append(typed);
    m_roster.append(points);
    m_roster.append(others);

    pressUpdate();

    // Under the default Name key, the roster ends up as others, points, typed.
    QCOMPARE(rosterNames(m_roster), (QStringList{"others", "points", "typed"}));
    for (AttributeField field : Attributes) {
        // Both a lower-case rank word and its point value, typed as "0", are written back as
        // "Amber".
        QCOMPARE((m_roster.at(1).*field).text(), QStringLiteral("Amber"));
        QCOMPARE((m_roster.at(2).*field).text(), QStringLiteral("Amber"));
    }
    // "-10" is rewritten as "Chaos", while "12" is no rank's value and stays as typed.
    QCOMPARE(m_roster.at(0).Psyche.text(), QStringLiteral("Chaos"));
    QCOMPARE(m_roster.at(0).Strength.text(), QStringLiteral("Human"));
    QCOMPARE(m_roster.at(0).Endurance.text(), QStringLiteral("12"));
    QCOMPARE(m_roster.at(0).Warfare.text(), QStringLiteral("Chaos"));
}

void TestForm4::closingDiscardsTheWindow()
{
    QVERIFY(m_window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void TestForm4::valueColumn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Rank words in any case, and the points typed as numbers, come back from
    // the sort as the capitalised word.
    QTest::newRow("Amber") << "Amber" << "Amber (0)";
    // Chaos counts for -10 and Human for -25.
    QTest::newRow("chaos") << "chaos" << "Chaos (-10)";
    QTest::newRow("HUMAN") << "HUMAN" << "Human (-25)";
    QTest::newRow("0 typed") << "0" << "Amber (0)";
    QTest::newRow("-25 typed") << "-25" << "Human (-25)";
    // Plain numbers show as the number the sort compared, unrounded.
    QTest::newRow("whole") << "12" << "12";
    QTest::newRow("negative") << "-7" << "-7";
    QTest::newRow("fraction") << "12.7" << "12.7";
    QTest::newRow("negative fraction") << "-2.5" << "-2.5";
    // 40000 lies beyond the qint16 range, which tops out at 32767, yet is shown in full.
    QTest::newRow("beyond 16 bits") << "40000" << "40000";
    // Never in exponent form, however large or small.
    QTest::newRow("hundred thousand") << "100000" << "100000";
    QTest::newRow("ten thousandth") << "0.0001" << "0.0001";
    QTest::newRow("negative million") << "-1000000" << "-1000000";
    // Typed in exponent form, 1e5 is shown as typed, followed by its value written out.
    QTest::newRow("exponent typed") << "1e5" << "1e5 (100000)";
    QTest::newRow("small exponent typed") << "1E-7" << "1E-7 (0.0000001)";
    // Any other text shows as typed, with the number it counted for.
    QTest::newRow("trailing zero") << "12.70" << "12.70 (12.7)";
    QTest::newRow("exponent") << "1e2" << "1e2 (100)";
    QTest::newRow("leading number") << "12abc" << "12abc (12)";
    // Blanks inside are skipped, so "1 2" counts as 12.
    QTest::newRow("blank inside") << "1 2" << "1 2 (12)";
    // "&H10" is read as hexadecimal 10, which is 16.
    QTest::newRow("hexadecimal") << "&H10" << "&H10 (16)";
    QTest::newRow("no number") << "abc" << "abc (0)";
    // A leading blank keeps the word from counting as a rank, so it counts as 0.
    QTest::newRow("rank word with a blank") << " Amber" << " Amber (0)";
    // Empty text shows only the number it counted for, 0.
    QTest::newRow("empty") << "" << "0";
}

void TestForm4::valueColumn()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    CharacterRecord record = character("a");
    // All four attributes get the same text, so each list has exactly one value to compare.
    for (AttributeField field : Attributes)
        record.*field = Attribute(typed);
    m_roster.append(record);

    pressUpdate();

    for (const QString &name : RankingLists)
        QCOMPARE(values(name), QStringList{shown});
}

void TestForm4::valuesFollowTheRankingOrder()
{
    const QList<std::array<const char *, 5>> characters = {
        {"a", "12.5", "Human", "x", "7"},
        {"b", "12.7", "-30", "3y", "Amber"},
        {"c", "-4", "chaos", "", "8"},
    };
    // For Strength, Chaos (-10), Human (-25) and -30 give c, a, b. For Endurance, b has 3 and
    // leads, while a ("x") and c ("") tie at 0 and follow the Strength order, c before a. For
    // Warfare, 8, 7 and Amber (0) give c, a, b.
    appendCharacters(characters);

    pressUpdate();

    QCOMPARE(rows("lstPsycheRankings"), (QStringList{"1 b", "2 a", "3 c"}));
    QCOMPARE(values("lstPsycheRankings"), (QStringList{"12.7", "12.5", "-4"}));
    QCOMPARE(values("lstStrengthRankings"), (QStringList{"Chaos (-10)", "Human (-25)", "-30"}));
    QCOMPARE(values("lstEnduranceRankings"), (QStringList{"3y (3)", "0", "x (0)"}));
    QCOMPARE(values("lstWarfareRankings"), (QStringList{"8", "7", "Amber (0)"}));
}

void TestForm4::columnsFitTheirLists()
{
    // Human is used as the rank word whose text is widest.
    CharacterRecord widest = character("Corwin");
    for (AttributeField field : Attributes)
        widest.*field = Attribute("Human");
    m_roster.append(widest);
    pressUpdate();

    int previousRight = 0;
    for (const QString &name : RankingLists) {
        QTreeWidget *tree = list(name);
        QHeaderView *header = tree->header();
        // Rank and Name keep their widths; the Value column fits its caption
        // and the widest rank word, and no list needs to scroll sideways.
        QCOMPARE(header->sectionSize(0), 40);
        QCOMPARE(header->sectionSize(1), 156);
        for (int column = 0; column < 3; ++column)
            QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                     qPrintable(tree->headerItem()->text(column)));
        // A cell keeps a margin on each side of its text.
        const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        const QString value = tree->topLevelItem(0)->text(2);
        QVERIFY2(tree->fontMetrics().horizontalAdvance(value) + 2 * margin <= header->sectionSize(2),
                 qPrintable(value));
        // The columns together must fit inside the viewport, so no horizontal scrolling is needed.
        QVERIFY(header->length() <= tree->viewport()->width());
        QVERIFY(!tree->horizontalScrollBar()->isVisible());

        // The lists stand side by side inside the window.
        QVERIFY(tree->geometry().left() > previousRight);
        QVERIFY(m_window->rect().contains(tree->geometry()));
        // The next list must start to the right of this one.
        previousRight = tree->geometry().right();
    }
    // Every label must be at least as wide as its text needs.
    for (const QLabel *label : m_window->findChildren<QLabel *>())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
