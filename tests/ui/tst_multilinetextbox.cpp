#include "ui/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestMultiLineTextBox : public QObject
{
    Q_OBJECT

private slots:
    void typingStopsAtTheLimit();
    void pasteIsCutAtTheLimit();
    void textSetByTheProgramIsTakenWhole();
    void textSetWhileHiddenIsShownAndEdited();
    void textComesBackExactly();
};

void TestMultiLineTextBox::typingStopsAtTheLimit()
{
    MultiLineTextBox box;
    box.setMaxLength(5);
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("defg"));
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
    QCOMPARE(box.text(), QStringLiteral("1234xy"));
}

void TestMultiLineTextBox::textSetByTheProgramIsTakenWhole()
{
    MultiLineTextBox box;
    box.setMaxLength(4);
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

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
