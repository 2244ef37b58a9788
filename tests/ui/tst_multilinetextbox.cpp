/*
 * Checks MultiLineTextBox: the maximum length holds typing and pasting back but not text the
 * program sets. text() gives back exactly what was set, even when it was set while hidden. A
 * paragraph longer than LongestEditableParagraph makes the box read-only and shows the text in
 * lines of at most LongestShownLine characters, until a shorter text is set.
 */
#include "ui/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class TestMultiLineTextBox : public QObject
{
    Q_OBJECT

private slots:
    void typingStopsAtTheLimit();
    void pasteIsCutAtTheLimit();
    void textSetByTheProgramIsTakenWhole();
    void textSetWhileHiddenIsShownAndEdited();
    void textComesBackExactly();
    void longParagraphIsShownReadOnlyInShortLines_data();
    void longParagraphIsShownReadOnlyInShortLines();
    void paragraphsUpToTheLongestStayEditable();
    void nextShortTextIsEditableAgain();
};

namespace {

// Repeats the piece and cuts the result to length characters: repeated("abc", 7) gives "abcabca".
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
    // QTextDocument separates its blocks with U+2029 in toRawText, so that character is removed
    // along with \r and \n.
    return text.remove(u'\r').remove(u'\n').remove(QChar::ParagraphSeparator);
}

} // namespace

void TestMultiLineTextBox::typingStopsAtTheLimit()
{
    MultiLineTextBox box;
    box.setMaxLength(5);
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("defg"));
    // "abc" and the line break take 4 of the 5, so only "d" of "defg" fits.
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
    // With "xy" taking 2 of 6, only "1234" of the pasted "12345" goes in, at the start.
    QCOMPARE(box.text(), QStringLiteral("1234xy"));
}

void TestMultiLineTextBox::textSetByTheProgramIsTakenWhole()
{
    MultiLineTextBox box;
    box.setMaxLength(4);
    // 19 characters against a limit of 4, kept whole.
    box.setText(QStringLiteral("a longer stored bio"));
    QCOMPARE(box.text(), QStringLiteral("a longer stored bio"));
    QTest::keyClicks(&box, QStringLiteral("!")); // already beyond the limit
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
    const QString text = QStringLiteral("no\u00a0break\n\nlast line ");
    box.setText(text);
    QCOMPARE(box.text(), text);
    box.setText(QString());
    QCOMPARE(box.text(), QString());
}

void TestMultiLineTextBox::longParagraphIsShownReadOnlyInShortLines_data()
{
    constexpr qsizetype Longest = MultiLineTextBox::LongestEditableParagraph;
    QTest::addColumn<QString>("text");
    QTest::newRow("a million letters") << repeated(QStringLiteral("abcdefghij"), 1000000);
    QTest::newRow("a million characters of prose")
        << repeated(QStringLiteral("Née à Rebma, elle a gardé l'Atout. "), 1000000);
    QTest::newRow("one character beyond, after short lines")
        << QStringLiteral("Early life\r\n\r\n") + repeated(QStringLiteral("x"), Longest + 1) + u'\n';
    // Every shown line would otherwise end between the two halves of a
    // character.
    QTest::newRow("characters of two halves")
        << u'a' + repeated(QStringLiteral("\U0001F3B2"), 2 * Longest);
}

void TestMultiLineTextBox::longParagraphIsShownReadOnlyInShortLines()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QVERIFY(box.isReadOnly());
    for (QTextBlock line = box.document()->begin(); line.isValid(); line = line.next()) {
        // A block's length counts its ending, hence the -1.
        QVERIFY(line.length() - 1 <= MultiLineTextBox::LongestShownLine); // without its end
        QVERIFY(!line.text().endsWith(QChar::highSurrogate(0x1F3B2)));
    }
    // Equal without breaks: showing the text adds line breaks but loses and changes no character.
    QCOMPARE(withoutLineBreaks(box.document()->toRawText()), withoutLineBreaks(text));

    // Typing and Backspace in the read-only box change nothing, and text() gives back the text
    // with its own breaks, not the shown ones.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), text);
}

void TestMultiLineTextBox::paragraphsUpToTheLongestStayEditable()
{
    const QString longest = repeated(QStringLiteral("x"), MultiLineTextBox::LongestEditableParagraph);
    const QString text = longest + u'\n' + longest;
    MultiLineTextBox box;
    // One more than the text leaves room for exactly the typed '!'.
    box.setMaxLength(int(text.size()) + 1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);

    QVERIFY(!box.isReadOnly());
    // Each paragraph is exactly at the limit, so neither is split for showing.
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
    // One character over the limit, enough to make the box read-only.
    box.setText(repeated(QStringLiteral("long"), MultiLineTextBox::LongestEditableParagraph + 1));
    QVERIFY(box.isReadOnly());

    box.setText(QStringLiteral("short"));
    QVERIFY(!box.isReadOnly());
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("er"));
    QCOMPARE(box.text(), QStringLiteral("shorter"));
}

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
