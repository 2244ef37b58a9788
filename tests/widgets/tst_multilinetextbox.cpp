/*
 * Tests MultiLineTextBox through text(), setText, setMaxLength, simulated keys and pastes, and the
 * QTextDocument it shows. The length limit holds back typing and pasting only; setText stores a
 * text of any length, and text() gives it back exactly, line breaks included. A text longer than
 * LongestEditableText is shown read-only, in blocks of at most LongestShownBlock characters whose
 * line breaks need not match the text's. Only the first LongestShownText characters are shown,
 * followed by a note of how many more there are. A shorter text set afterwards makes the box
 * editable again.
 */
#include "widgets/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// The bio and subplot box: typing and pasting stop at the length limit, text set by the program is
// kept whole, and a text too long to edit quickly is shown read-only in short blocks yet given back
// exactly.
class TestMultiLineTextBox : public QObject
{
    Q_OBJECT

private slots:
    void typingStopsAtTheLimit();
    void pasteIsCutAtTheLimit();
    void textSetByTheProgramIsTakenWhole();
    void textSetWhileHiddenIsShownAndEdited();
    void textComesBackExactly();
    void longTextIsShownReadOnlyInShortBlocks_data();
    void longTextIsShownReadOnlyInShortBlocks();
    void ofAHugeTextTheFirstMillionsAreShown();
    void textsUpToTheLongestStayEditable();
    void nextShortTextIsEditableAgain();
};

namespace {

// Repeats the piece and then truncates, so the result has exactly the asked length: "abc" for 7
// gives "abcabca". The piece must not be empty, or the loop never ends.
QString repeated(const QString &piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// The characters of the text apart from its line breaks, and those the box
// shows, which are the same when every character of the text is shown.
QString withoutLineBreaks(QString text)
{
    // QTextDocument separates blocks with ParagraphSeparator and lines within a block with
    // LineSeparator, so all four kinds of break are removed before comparing.
    return text.remove(u'\r').remove(u'\n').remove(QChar::ParagraphSeparator).remove(QChar::LineSeparator);
}

} // namespace

void TestMultiLineTextBox::typingStopsAtTheLimit()
{
    MultiLineTextBox box;
    box.setMaxLength(5);
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("defg"));
    // With a limit of 5, "abc" and the line break take 4, "d" takes the fifth place, and "efg" is
    // dropped; a line break counts as one character.
    QCOMPARE(box.text(), QStringLiteral("abc\nd"));
}

void TestMultiLineTextBox::pasteIsCutAtTheLimit()
{
    MultiLineTextBox box;
    box.setMaxLength(6);
    QTest::keyClicks(&box, QStringLiteral("xy"));
    QTest::keyClick(&box, Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    box.paste();
    // With "xy" already there, 4 of the 6 places are left, so only "1234" of the paste goes in, at
    // the start where Home put the cursor.
    QCOMPARE(box.text(), QStringLiteral("1234xy"));
}

void TestMultiLineTextBox::textSetByTheProgramIsTakenWhole()
{
    MultiLineTextBox box;
    box.setMaxLength(4);
    box.setText(QStringLiteral("a longer stored bio"));
    QCOMPARE(box.text(), QStringLiteral("a longer stored bio"));
    QTest::keyClicks(&box, QStringLiteral("!")); // already beyond the limit
    // The stored text is already past the limit of 4, so the typed character is refused and the
    // text is left whole.
    QCOMPARE(box.text(), QStringLiteral("a longer stored bio"));
}

void TestMultiLineTextBox::textSetWhileHiddenIsShownAndEdited()
{
    MultiLineTextBox box;
    box.setText(QStringLiteral("first"));
    box.setText(QStringLiteral("second"));
    QCOMPARE(box.text(), QStringLiteral("second"));

    // Typing edits the text last set, not an older one.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End puts the cursor at the end of the document, so the typing lands after "second".
    QTest::keyClicks(&box, QStringLiteral("!"));
    QCOMPARE(box.text(), QStringLiteral("second!"));

    box.setText(QStringLiteral("third"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.toPlainText(), QStringLiteral("third"));
}

void TestMultiLineTextBox::textComesBackExactly()
{
    MultiLineTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A no-break space, an empty line and a space at the end must all come back unchanged.
    const QString text = QStringLiteral("no\u00a0break\n\nlast line ");
    box.setText(text);
    QCOMPARE(box.text(), text);
    box.setText(QString());
    QCOMPARE(box.text(), QString());
}

void TestMultiLineTextBox::longTextIsShownReadOnlyInShortBlocks_data()
{
    constexpr qsizetype Longest = MultiLineTextBox::LongestEditableText;
    QTest::addColumn<QString>("text");
    QTest::newRow("a million letters") << repeated(QStringLiteral("abcdefghij"), 1000000);
    QTest::newRow("a million characters of prose")
        << repeated(QStringLiteral("Née à Rebma, elle a gardé l'Atout. "), 1000000);
    QTest::newRow("a million characters in short lines")
        << repeated(QStringLiteral("A line of the story\r\n\r\nand one more\n"), 1000000);
    // "Early life\r\n" is 12 characters, so with Longest - 12 x's and the final '\n' the text is
    // exactly one character longer than LongestEditableText.
    QTest::newRow("one character beyond, ending its line")
        << QStringLiteral("Early life\r\n") + repeated(QStringLiteral("x"), Longest - 12) + u'\n';
    // Every shown line would otherwise end between the two halves of a
    // character.
    QTest::newRow("characters of two halves") << u'a' + repeated(QStringLiteral("\U0001F3B2"), Longest);
}

void TestMultiLineTextBox::longTextIsShownReadOnlyInShortBlocks()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QVERIFY(box.isReadOnly());
    // Each block but the last is closed only when the next line would not
    // fit, so two blocks in a row hold more than the longest.
    QVERIFY(box.document()->blockCount() <= 2 * text.size() / MultiLineTextBox::LongestShownBlock + 1);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= MultiLineTextBox::LongestShownBlock); // without its end
        // Lines within a block are split at LineSeparator, and none may end on a high surrogate,
        // so no pair is split at the end of a shown line.
        for (const QString &line : block.text().split(QChar::LineSeparator))
            QVERIFY(line.isEmpty() || !line.back().isHighSurrogate());
    }
    // With line breaks removed on both sides, the box shows every character of the text, in order.
    QCOMPARE(withoutLineBreaks(box.document()->toRawText()), withoutLineBreaks(text));

    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Typing and Backspace in the read-only box change nothing, so text() still gives back the
    // text that was set.
    QCOMPARE(box.text(), text);
}

void TestMultiLineTextBox::ofAHugeTextTheFirstMillionsAreShown()
{
    constexpr qsizetype Shown = MultiLineTextBox::LongestShownText;
    // The text is 12345 characters longer than is shown.
    const QString text = repeated(QStringLiteral("Née à Rebma, elle a gardé l'Atout. "), Shown + 12345);
    MultiLineTextBox box;
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QVERIFY(box.isReadOnly());
    const QString shown = box.document()->toRawText();
    // The shown part starts with the text's first LongestShownText characters, line breaks aside.
    QVERIFY(withoutLineBreaks(shown).startsWith(withoutLineBreaks(text.first(Shown))));
    // The last block reports the 12345 characters left out.
    QCOMPARE(box.document()->lastBlock().text(), QStringLiteral("[12345 more characters, kept as they are but not shown]"));
    QCOMPARE(box.text(), text);
}

void TestMultiLineTextBox::textsUpToTheLongestStayEditable()
{
    const QString half = repeated(QStringLiteral("x"), MultiLineTextBox::LongestEditableText / 2);
    // Two halves of LongestEditableText / 2, less one character, plus the line break, so the text
    // never goes past LongestEditableText.
    const QString text = half + u'\n' + half.sliced(1);
    MultiLineTextBox box;
    // The limit leaves room for exactly one more typed character.
    box.setMaxLength(int(text.size()) + 1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);

    QVERIFY(!box.isReadOnly());
    // Two blocks, one for each line of the text, show that an editable text is not split into
    // short blocks.
    QCOMPARE(box.document()->blockCount(), 2);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("!"));
    QCOMPARE(box.text(), text + u'!');
}

void TestMultiLineTextBox::nextShortTextIsEditableAgain()
{
    MultiLineTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // One character past LongestEditableText makes the box read-only.
    box.setText(repeated(QStringLiteral("long"), MultiLineTextBox::LongestEditableText + 1));
    QVERIFY(box.isReadOnly());

    box.setText(QStringLiteral("short"));
    // The short text set next makes the box editable again, and typing then extends it.
    QVERIFY(!box.isReadOnly());
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("er"));
    QCOMPARE(box.text(), QStringLiteral("shorter"));
}

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
