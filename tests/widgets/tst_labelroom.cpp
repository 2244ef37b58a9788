/*
 * Checks that labelRoom gives the size hint a QLabel would have with a given text, and that
 * LabelRooms gives the same. Each data row applies one setup function to two labels. The first
 * label is built with another text and the second with the text itself, and both must measure to
 * the hint of the label that shows the text. The setups cover a buddy, frames, margins, indents,
 * alignment, a minimum size and fonts. A word-wrapped label is measured only for its own text, and
 * LabelRooms must follow a caption set between calls.
 */
#include "widgets/LabelRoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

// A label's room for a text, measured once, is the size hint the label has
// with that text, however the label is set up.
class TestLabelRoom : public QObject
{
    Q_OBJECT

private slots:
    void roomIsTheSizeHintWithTheText_data();
    void roomIsTheSizeHintWithTheText();
    void wrappedLabelGivesItsOwnHintOnly();
    void sharedRoomsFollowACaptionThatChanged();
};

using LabelSetup = std::function<void(QLabel &)>;
// Registering the std::function type lets QTest keep a setup in a data column and lets QFETCH give
// it back.
Q_DECLARE_METATYPE(LabelSetup)

void TestLabelRoom::roomIsTheSizeHintWithTheText_data()
{
    QTest::addColumn<LabelSetup>("setup");
    QTest::addColumn<QString>("text");
    // A setup that changes nothing, shared by the rows that test the text alone.
    const auto plain = [](QLabel &) {};
    QTest::newRow("plain") << LabelSetup(plain) << QStringLiteral("Moon Stones:");
    QTest::newRow("accents and a wide figure") << LabelSetup(plain) << QStringLiteral("Pierres de lune : -32768");
    // QLabel shows the '&' of a label with no buddy as a character, but takes it as a shortcut
    // mark once a buddy is set, so the same text measures differently in the two rows.
    QTest::newRow("'&' without a buddy is shown") << LabelSetup(plain) << QStringLiteral("&Name");
    QTest::newRow("'&' with a buddy marks a key") << LabelSetup([](QLabel &label) {
        // The buddy is made a child of the label, so it goes away with the label when the row
        // ends.
        label.setBuddy(new QLineEdit(&label));
    }) << QStringLiteral("&Name");
    QTest::newRow("sunken frame, its indent") << LabelSetup([](QLabel &label) {
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }) << QStringLiteral("12");
    QTest::newRow("frame and margin") << LabelSetup([](QLabel &label) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(3);
        label.setMargin(4);
    }) << QStringLiteral("Luck");
    QTest::newRow("indent, right aligned") << LabelSetup([](QLabel &label) {
        label.setIndent(9);
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }) << QStringLiteral("Endurance");
    QTest::newRow("indent, centred") << LabelSetup([](QLabel &label) {
        label.setIndent(9);
        label.setAlignment(Qt::AlignCenter);
    }) << QStringLiteral("Endurance");
    QTest::newRow("indent, top aligned") << LabelSetup([](QLabel &label) {
        label.setIndent(5);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }) << QStringLiteral("Bio");
    QTest::newRow("contents margins") << LabelSetup([](QLabel &label) {
        label.setContentsMargins(3, 1, 7, 2);
    }) << QStringLiteral("Warfare");
    QTest::newRow("smallest size above the text") << LabelSetup([](QLabel &label) {
        // A minimum size wider and taller than the text, so the measurement has to follow whatever
        // the hint makes of it rather than the text alone.
        label.setMinimumSize(150, 40);
    }) << QStringLiteral("PSY");
    QTest::newRow("larger bold font") << LabelSetup([](QLabel &label) {
        QFont font = label.font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        font.setBold(true);
        label.setFont(font);
    }) << QStringLiteral("Points in Reserve:");
    QTest::newRow("font of a fractional size") << LabelSetup([](QLabel &label) {
        QFont font = label.font();
        font.setPointSizeF(10.3);
        font.setItalic(true);
        label.setFont(font);
    }) << QStringLiteral("Shape Shift: Conjuration");
    QTest::newRow("a space at the end") << LabelSetup(plain) << QStringLiteral("Trump ");
    QTest::newRow("spaces inside") << LabelSetup(plain) << QStringLiteral("Points   in  Reserve");
    QTest::newRow("odd glyphs") << LabelSetup(plain) << QStringLiteral("Ægir ﬁnds ŉ Ωmega ∑ 漢字 🙂");
    QTest::newRow("two lines") << LabelSetup(plain) << QStringLiteral("Shape\nShift");
}

void TestLabelRoom::roomIsTheSizeHintWithTheText()
{
    QFETCH(LabelSetup, setup);
    QFETCH(QString, text);
    // This label starts with "Name", so labelRoom has to measure the row's text instead of handing
    // back the hint the label has for its current one.
    QLabel measured(QStringLiteral("Name"));
    setup(measured);
    // The label that really shows the text; its hint is the expected room, and the second compare
    // checks the plain case of measuring a label's own text.
    QLabel shown(text);
    setup(shown);
    QCOMPARE(labelRoom(&measured, text), shown.sizeHint());
    QCOMPARE(labelRoom(&shown, text), shown.sizeHint());
}

void TestLabelRoom::wrappedLabelGivesItsOwnHintOnly()
{
    QLabel label(QStringLiteral("A caption long enough to wrap at some width"));
    label.setWordWrap(true);
    QCOMPARE(labelRoom(&label, label.text()), label.sizeHint());
    // For a word-wrapped label, any text but its own gives an invalid QSize instead of a
    // measurement.
    QCOMPARE(labelRoom(&label, QStringLiteral("Other")), QSize());
    QLabel rich(QStringLiteral("<b>Bold</b>"));
    QCOMPARE(labelRoom(&rich, rich.text()), rich.sizeHint());
}

void TestLabelRoom::sharedRoomsFollowACaptionThatChanged()
{
    QLabel label(QStringLiteral("Luck"));
    LabelRooms rooms;
    QCOMPARE(rooms.of(&label, label.text()), label.sizeHint());
    label.setText(QStringLiteral("Points in Reserve:"));
    // The second call must give the hint for the new caption, not the size got for "Luck" before
    // setText.
    QCOMPARE(rooms.of(&label, label.text()), label.sizeHint());
    // A text the label never had must measure the same through LabelRooms as through labelRoom.
    QCOMPARE(rooms.of(&label, QStringLiteral("-32768")), labelRoom(&label, QStringLiteral("-32768")));
}

QTEST_MAIN(TestLabelRoom)
#include "tst_labelroom.moc"
