#include "widgets/TextRoom.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A small design: a caption and a box beside it, a button under them, all
// at fixed places in a window of fixed size.
struct Design
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel *caption = new QLabel(window.get());
    QWidget *box = new QWidget(window.get());
    QPushButton *button = new QPushButton(window.get());

    Design(int captionWidth, const QString &captionText, const QString &buttonText)
    {
        caption->setText(captionText);
        caption->setGeometry(10, 10, captionWidth, 20);
        box->setGeometry(10 + captionWidth, 10, 100, 20);
        button->setText(buttonText);
        button->setGeometry(10, 40, 60, 26);
        window->setFixedSize(20 + captionWidth + 100, 80);
    }
};

int buttonRoom(const QPushButton *button, const QString &text)
{
    return button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 8;
}

} // namespace

// A design at fixed places grows as a whole, and only as much as the text
// shortest of room needs, while every text that fits leaves it as designed.
class TestTextRoom : public QObject
{
    Q_OBJECT

private slots:
    void designThatFitsStaysAsDesigned();
    void growsUntilEveryTextFits_data();
    void growsUntilEveryTextFits();
    void scaleHasALimit();
};

void TestTextRoom::designThatFitsStaysAsDesigned()
{
    Design design(200, QStringLiteral("Name"), QStringLiteral("&Ok"));
    const QRect box = design.box->geometry();
    const QSize window = design.window->size();
    TextRoom room({design.window.get()});
    QCOMPARE(room.grow(), QSizeF(1, 1));
    QCOMPARE(design.box->geometry(), box);
    QCOMPARE(design.window->size(), window);
}

void TestTextRoom::growsUntilEveryTextFits_data()
{
    QTest::addColumn<QString>("captionText");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("otherButtonText");
    QTest::newRow("a long caption") << QStringLiteral("Punkte in Reserve und noch mehr") << QStringLiteral("&Ok")
                                    << QString();
    QTest::newRow("a long button caption")
        << QStringLiteral("Name") << QStringLiteral("Abbrechen und verwerfen") << QString();
    QTest::newRow("a caption of another state")
        << QStringLiteral("Name") << QStringLiteral("&Ok") << QStringLiteral("Change everything >>");
}

void TestTextRoom::growsUntilEveryTextFits()
{
    QFETCH(QString, captionText);
    QFETCH(QString, buttonText);
    QFETCH(QString, otherButtonText);
    Design design(80, captionText, buttonText);
    TextRoom room({design.window.get()});
    if (!otherButtonText.isEmpty())
        room.alsoFits(design.button, otherButtonText);
    const QSizeF scale = room.grow();
    QVERIFY(scale.width() > 1);

    QVERIFY(design.caption->sizeHint().width() <= design.caption->width());
    for (const QString &text : {buttonText, otherButtonText})
        QVERIFY(buttonRoom(design.button, text) <= design.button->width());
    // The box still stands right beside its caption, and the window holds both.
    QCOMPARE(design.box->x(), design.caption->geometry().right() + 1);
    QVERIFY(design.window->rect().contains(design.box->geometry()));
    QCOMPARE(design.window->minimumSize(), design.window->maximumSize());
}

void TestTextRoom::scaleHasALimit()
{
    Design design(4, QString(200, u'W'), QStringLiteral("&Ok"));
    QCOMPARE(TextRoom({design.window.get()}).neededScale().width(), 3.0);
}

QTEST_MAIN(TestTextRoom)
#include "tst_textroom.moc"
