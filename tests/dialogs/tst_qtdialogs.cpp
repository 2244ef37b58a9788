/*
 * Tests QtDialogs, which shows real Qt message boxes and file dialogs and also loads pictures.
 * Each dialog test first calls whenModal to queue a handler and then makes the blocking call. The
 * handler runs from the modal dialog's own event loop, checks what is shown and clicks a button,
 * and the blocking call returns the answer that click produced. Handlers store what they saw in
 * members or captured locals, and the checks that follow the call compare them, because a failing
 * check inside a handler returns only from the lambda. init clears the stored title and text
 * before each test.
 */
#include "SilentPipe.h"
#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the production dialogs the way Qt's own dialog tests do: a
// zero-time timer finds the modal dialog once it runs and answers it.
class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void messageBoxBearsKestrinTitle();
    void messageBoxKeepsGivenTitleAndReturnsAnswer_data();
    void messageBoxKeepsGivenTitleAndReturnsAnswer();
    void aNameQuestionsButtonsSayWhatTheyDo();
    void fileDialogReturnsChosenPath();
    void fileDialogCancelGivesNoPath();
    void openDialogTakesATypedNameAsItStands_data();
    void openDialogTakesATypedNameAsItStands();
    void fileDialogStartsInTheGivenFolder();
    void loadsPictures();

private:
    // Runs answer on the modal dialog as soon as one is shown.
    void whenModal(std::function<void(QWidget *)> answer);

    QtDialogs m_dialogs;
    // Written by handlers inside the dialog's event loop and read after the blocking call returns.
    QString m_seenTitle;
    QString m_seenText;
};

void TestQtDialogs::init()
{
    m_seenTitle.clear();
    m_seenText.clear();
}

void TestQtDialogs::whenModal(std::function<void(QWidget *)> answer)
{
    // The timer is parented to the test object, so it is still destroyed even if no modal dialog
    // ever appears.
    auto *poll = new QTimer(this);
    // An interval of 0 fires on every pass of whichever event loop is running, including the one a
    // modal dialog starts.
    poll->setInterval(0);
    connect(poll, &QTimer::timeout, this, [poll, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        // The timer can fire before the dialog is shown; in that case it keeps polling until a
        // modal widget exists.
        if (!modal)
            return;
        // Stopping before answer runs means the handler is called at most once, even if answer
        // itself lets events run.
        poll->stop();
        // deleteLater rather than delete, because this lambda is running from the timer's own
        // timeout signal.
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

void TestQtDialogs::messageBoxBearsKestrinTitle()
{
    whenModal([this](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        m_seenTitle = box->windowTitle();
        m_seenText = box->text();
        // Asking for Ok alone must give a box with exactly one button.
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    // An empty title is passed, and the box must still carry the program's own title, which is
    // checked after the call.
    QCOMPARE(m_dialogs.showMessage(nullptr, QStringLiteral("Too many subplots"), MessageButtons::Ok,
                                   QString()),
             MessageAnswer::Ok);
    QCOMPARE(m_seenTitle, QStringLiteral("Kestrin"));
    QCOMPARE(m_seenText, QStringLiteral("Too many subplots"));
}

void TestQtDialogs::messageBoxKeepsGivenTitleAndReturnsAnswer_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<MessageAnswer>("answer");
    // The button is stored as an int and cast back to StandardButton inside the handler.
    QTest::newRow("yes") << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("no") << int(QMessageBox::No) << MessageAnswer::No;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << MessageAnswer::Cancel;
}

void TestQtDialogs::messageBoxKeepsGivenTitleAndReturnsAnswer()
{
    QFETCH(int, button);
    QFETCH(MessageAnswer, answer);
    whenModal([this, button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        m_seenTitle = box->windowTitle();
        // YesNoCancel must give exactly three buttons.
        QCOMPARE(box->buttons().size(), 3);
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(m_dialogs.showMessage(nullptr, QStringLiteral("Do you want to save?"),
                                   MessageButtons::YesNoCancel, QStringLiteral("Save")),
             answer);
    QCOMPARE(m_seenTitle, QStringLiteral("Save"));
}

void TestQtDialogs::aNameQuestionsButtonsSayWhatTheyDo()
{
    QStringList texts;
    whenModal([&texts](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // ReplaceAddBesideCancel reuses the Yes, No and Cancel buttons with new texts, so clicking
        // No picks the middle choice and returns MessageAnswer::No.
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts << box->button(button)->text();
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(m_dialogs.showMessage(nullptr, QStringLiteral("Replace Mira with the one saved on 2026-03-01?"),
                                   MessageButtons::ReplaceAddBesideCancel, QStringLiteral("Restore Character")),
             MessageAnswer::No);
    // The '&' in each text marks the button's keyboard mnemonic letter.
    QCOMPARE(texts, (QStringList{"&Replace", "&Add Beside", "&Cancel"}));
}

void TestQtDialogs::fileDialogReturnsChosenPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name has no suffix, so the '.txt' in the returned path has to come from defaultSuffix.
    const QString path = dir.filePath(QStringLiteral("roster"));
    whenModal([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Text files (*.txt)")});
        // Type the name and press Save, as a user would.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // A full path is typed into the name field, so the folder the dialog opens in does not
        // matter.
        name->setText(path);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Save)->click();
    });
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.filter = QStringLiteral("Text files (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> chosen = m_dialogs.chooseFile(nullptr, request);
    QVERIFY(chosen);
    // The typed 'roster' comes back as 'roster.txt' because defaultSuffix is set.
    QCOMPARE(*chosen, path + QStringLiteral(".txt"));
}

void TestQtDialogs::fileDialogCancelGivesNoPath()
{
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // A default-constructed FileRequest must show the dialog in open mode.
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // Cancel gives an empty optional, not an empty string.
    QVERIFY(!m_dialogs.chooseFile(nullptr, FileRequest{}));
}

void TestQtDialogs::openDialogTakesATypedNameAsItStands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    // The rows require the suffix to be added only when the typed name does not exist and its
    // suffixed form does; a name that exists is taken as it stands.
    QTest::newRow("a name without a suffix that exists") << "AutoSaveFiles" << "AutoSaveFiles";
    QTest::newRow("a name that exists only with the suffix") << "party" << "party.txt";
    QTest::newRow("a name with its suffix") << "party.txt" << "party.txt";
}

void TestQtDialogs::openDialogTakesATypedNameAsItStands()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both files are created empty, because only their existence matters to how the typed name is
    // resolved.
    for (const char *name : {"AutoSaveFiles", "party.txt"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Captures by reference are sound here: dir and typed outlive the handler, which runs inside
    // chooseFile.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(dir.filePath(typed));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Open)->click();
    });
    // mode is left at its default, the open mode checked in the test above.
    FileRequest request;
    request.filter = QStringLiteral("Text files (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> chosen = m_dialogs.chooseFile(nullptr, request);
    QVERIFY(chosen);
    QCOMPARE(*chosen, dir.filePath(opened));
}

void TestQtDialogs::fileDialogStartsInTheGivenFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString shownFolder;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        shownFolder = dialog->directory().absolutePath();
        // reject closes the dialog as a cancel would, so chooseFile returns no path.
        dialog->reject();
    });
    FileRequest request;
    request.directory = dir.path();
    QVERIFY(!m_dialogs.chooseFile(nullptr, request));
    // Both sides go through absolutePath, so they are compared in the same absolute form.
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
}

void TestQtDialogs::loadsPictures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("face.png"));
    // A 4x3 image saved as PNG is a real picture with a size that can be checked.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    const QString notPicture = dir.filePath(QStringLiteral("notes.png"));
    // A text file with a .png name, so the extension alone must not make it load.
    QFile text(notPicture);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    const std::optional<QImage> loaded = m_dialogs.loadPicture(picture);
    QVERIFY(loaded);
    QCOMPARE(loaded->size(), QSize(4, 3));
    // An empty path is not a failure: it gives an image that is present but null, while a missing
    // or unreadable file gives no image at all.
    const std::optional<QImage> empty = m_dialogs.loadPicture(QString());
    QVERIFY(empty);
    QVERIFY(empty->isNull());
    QVERIFY(!m_dialogs.loadPicture(dir.filePath(QStringLiteral("missing.png"))));
    QVERIFY(!m_dialogs.loadPicture(notPicture));

    // What is not a regular file is never opened: reading a pipe that no
    // one writes to would wait for ever.
    const QString pipePath = dir.filePath(QStringLiteral("pipe.png"));
    SilentPipe pipe(pipePath);
    QVERIFY(pipe.isValid());
    QVERIFY(!m_dialogs.loadPicture(pipePath));
    // wasOpened is checked after the load to show the pipe was not opened, not merely that nothing
    // was read.
    QVERIFY(!pipe.wasOpened());
    // A folder is not a regular file either and also gives no image.
    QVERIFY(!m_dialogs.loadPicture(dir.path()));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
