/*
 * Checks the German and French translations end to end. initTestCase reads every source and
 * translation text from the kestrin_de.ts and kestrin_fr.ts files. Each test then makes a fresh
 * main window in one language through showWindowIn and reaches the window under test through open.
 * untranslated flags the shown texts that are English sources but none of that language's
 * translations, and cutCaptions measures each shown caption against its widget's width. cleanup
 * puts English back after every test, so no test inherits the previous one's language.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "filter/SummaryLabel.h"
#include "language/ProgramLanguage.h"
#include "mainwindow/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

using GuiDriver::find;

// Every window of the program opened in German and in French, as the user
// opens it: each text it shows is translated, and no caption is cut at the
// window's default size. Also: English loads no translation, numbers and
// times the user reads follow the language, and what is saved does not.
class TestLanguages : public QObject
{
    Q_OBJECT

public:
    // everyWindowIsTranslatedAndFits_data makes one row per key and per language through Q_ENUM's
    // QMetaEnum, so a new key needs a case in open; without one, open returns null and that row
    // fails.
    enum class Window { EntryTab, DetailsTab, SubplotsTab, Cards, Rankings, About, AddPicture, Import,
                        Compare, History, PlotMap, Rename };
    Q_ENUM(Window)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowIsTranslatedAndFits_data();
    void everyWindowIsTranslatedAndFits();
    void englishLoadsNoTranslation();
    void numbersAndTimesFollowTheLanguage_data();
    void numbersAndTimesFollowTheLanguage();
    void savedFilesAreTheSameInEveryLanguage();

private:
    // A new main window in the language over a new roster of Mira and Bram,
    // Mira selected.
    void showWindowIn(const QString &language);
    // Saves the roster as name and exports it as name.csv; the bytes of the
    // four files.
    QByteArray savedBytes(const QString &name);
    // The window shown, opened as the user opens it.
    QWidget *open(Window which);
    // Returns the first visible top-level widget with this object name, once it is exposed, or
    // null when there is none or it never becomes exposed.
    QWidget *shownWindow(const QString &name) const;
    // Triggers the main window's QAction with this object name, as choosing its menu item would.
    void trigger(const QString &action);
    // The texts of window's controls, title and menus that the language
    // leaves in English, and the captions that do not fit.
    QStringList untranslated(QWidget *window, const QString &language) const;
    // Static because it reads only the widgets it is given, not the translation sets.
    static QStringList cutCaptions(QWidget *window);

    // Prepared in init and again by showWindowIn, and torn down in cleanup; its dialogs() take the
    // scripted file answers that save, export, import and history need.
    MainWindowFixture m_fixture;
    // The English texts, and each language's translations, as the .ts
    // files hold them.
    QSet<QString> m_english;
    // m_english pools the sources of both files, and each set is keyed by "de" or "fr" and holds
    // distinct texts, compared exactly as written.
    QHash<QString, QSet<QString>> m_translations;
};

namespace {

// The folder of the built translations, passed to every installLanguage call.
const QString Translations = QStringLiteral(KESTRIN_TRANSLATION_BUILD_DIR);

// "&&" is a literal ampersand and a single '&' marks the access key, so "&&" is parked as \x01
// while the marks are removed; "Save && &Quit" gives "Save & Quit".
QString withoutAccessMark(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// Room a push button needs beside its text.
constexpr int ButtonPadding = 8;

// Room a check box or radio button takes beside its text: its indicator.
int chromeWidth(const QAbstractButton *button)
{
    // sizeHint width minus text width is what the style adds for indicator, spacing and margins; a
    // sizeHint of 120 with text measuring 96 gives 24.
    const int text = button->fontMetrics().horizontalAdvance(withoutAccessMark(button->text()));
    return button->sizeHint().width() - text;
}

// A widget counts as shown when nothing between it and its window hides it, so pages of other tabs
// are skipped, and when it has some width, which skips collapsed widgets.
bool isShown(const QWidget *widget)
{
    return widget->isVisibleTo(widget->window()) && widget->width() > 0;
}

} // namespace

// Reads both .ts files as XML: every source element goes into m_english, every translation element
// into that language's set.
void TestLanguages::initTestCase()
{
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        QFile file(QStringLiteral(KESTRIN_TRANSLATION_SOURCE_DIR "/kestrin_%1.ts").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        while (!ts.atEnd()) {
            // Only start elements matter; readElementText then reads on to the element's end tag.
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (ts.name() == u"source")
                m_english.insert(ts.readElementText());
            else if (ts.name() == u"translation")
                m_translations[language].insert(ts.readElementText());
        }
        // atEnd is also true after an XML error, so leaving the loop does not prove the file was
        // read whole.
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        // More than 300 distinct translations, so a file read short or empty stops the run here
        // instead of flagging nearly every text in every row.
        QVERIFY(m_translations.value(language).size() > 300);
    }
}

// A fresh fixture for each test; showWindowIn prepares it again, once its language is installed.
void TestLanguages::init()
{
    m_fixture.prepare();
}

void TestLanguages::cleanup()
{
    m_fixture.tearDown();
    // Installing "en" loads no translator, as englishLoadsNoTranslation checks, so the next test
    // starts from the English texts.
    ProgramLanguage::installLanguage(QStringLiteral("en"), Translations);
}

// The language is installed before the fixture makes and shows the window, so the new window comes
// up in it.
void TestLanguages::showWindowIn(const QString &language)
{
    ProgramLanguage::installLanguage(language, Translations);
    m_fixture.prepare();
    m_fixture.showWindow();
    // The same field texts are typed in every language, so the saved files and the figures can be
    // compared across languages.
    GuiDriver::addCharacter(&m_fixture.window(), {"Mira", "Amber", "12", "30", "Chaos", "5"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bram", "7.5", "Human", "4", "2", "-1"});
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 1);
}

// Each action asks for its path through the scripted dialogs, so every answer is queued just
// before its trigger.
QByteArray TestLanguages::savedBytes(const QString &name)
{
    m_fixture.dialogs().answerFile(m_fixture.path(name));
    trigger(QStringLiteral("mnuSaveAs"));
    m_fixture.dialogs().answerFile(m_fixture.path(name + QStringLiteral(".csv")));
    trigger(QStringLiteral("mnuExportCsv"));
    QByteArray bytes;
    // The suffixes are read in a fixed order and each file's bytes end in '|', so moving bytes
    // from one file to the next changes the result; a file that cannot be read records a failure
    // naming it.
    for (const char *suffix : {"", ".dat", ".apf", ".csv"}) {
        QFile file(m_fixture.path(name + QString::fromLatin1(suffix)));
        if (!file.open(QIODevice::ReadOnly))
            QTest::qFail(qPrintable(file.fileName()), __FILE__, __LINE__);
        bytes += file.readAll() + '|';
    }
    return bytes;
}

void TestLanguages::trigger(const QString &action)
{
    find<QAction>(&m_fixture.window(), action)->trigger();
}

QWidget *TestLanguages::shownWindow(const QString &name) const
{
    // Looks only at top-level widgets, so a window must be opened as its own window to be found.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return QTest::qWaitForWindowExposed(widget) ? widget : nullptr;
    }
    return nullptr;
}

// The three tab cases and Cards change the main window in place and return it; every other case
// returns the window that its action opens.
QWidget *TestLanguages::open(Window which)
{
    Form1 &window = m_fixture.window();
    auto *tabs = find<QTabWidget>(&window, QStringLiteral("SSTab1"));
    switch (which) {
    case Window::EntryTab:
        tabs->setCurrentIndex(0);
        return &window;
    case Window::DetailsTab:
        tabs->setCurrentIndex(1);
        return &window;
    case Window::SubplotsTab:
        tabs->setCurrentIndex(2);
        return &window;
    case Window::Cards:
        trigger(QStringLiteral("mnuCards"));
        return &window;
    case Window::Rankings:
        GuiDriver::click(&window, QStringLiteral("Command1"));
        return shownWindow(QStringLiteral("Form4"));
    case Window::About:
        trigger(QStringLiteral("mnuAbout"));
        return shownWindow(QStringLiteral("frmAbout"));
    case Window::AddPicture:
        trigger(QStringLiteral("mnuPicture"));
        return shownWindow(QStringLiteral("Form2"));
    case Window::Import:
        // Headers Kestrin does not know: the window asks which column is which.
        m_fixture.dialogs().answerFile(m_fixture.writeFile(QStringLiteral("party.csv"),
                                                           "Who,Mind,Might\nBram,7,Human\nCora,12,30\n"));
        trigger(QStringLiteral("mnuImportCsv"));
        return shownWindow(QStringLiteral("CsvImportWindow"));
    case Window::Compare:
        trigger(QStringLiteral("mnuCompare"));
        return shownWindow(QStringLiteral("CompareWindow"));
    case Window::History:
        // The roster has not been saved yet, so mnuSave takes the queued path; the History window
        // then lists that save, which numbersAndTimesFollowTheLanguage reads as item 0.
        m_fixture.dialogs().answerFile(m_fixture.path(QStringLiteral("party.txt")));
        trigger(QStringLiteral("mnuSave"));
        trigger(QStringLiteral("mnuHistory"));
        return shownWindow(QStringLiteral("HistoryWindow"));
    case Window::PlotMap:
        trigger(QStringLiteral("mnuPlotMap"));
        return shownWindow(QStringLiteral("frmPlotMap"));
    case Window::Rename:
        trigger(QStringLiteral("mnuRename"));
        return shownWindow(QStringLiteral("RenameWindow"));
    }
    // Reached only for a value that has no case above.
    return nullptr;
}

// Gathers the title and, from each shown widget, the text of a label, button, group box or tab
// bar; texts are compared exactly as they are, '&' marks included.
QStringList TestLanguages::untranslated(QWidget *window, const QString &language) const
{
    const QSet<QString> &translated = m_translations.value(language);
    // A text in English that this language did not choose to keep.
    const auto leftInEnglish = [&](const QString &text) {
        return m_english.contains(text) && !translated.contains(text);
    };
    QStringList shown{window->windowTitle()};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isShown(widget))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            shown << button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            shown << frame->title();
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
        }
        // Tool tips and accessible names are taken from every shown widget, whatever its class.
        shown << widget->toolTip() << widget->accessibleName();
    }
    // Menus are read only for main windows, and only one level deep: the menu bar's titles and the
    // items of each menu.
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(window)) {
        for (const QAction *menu : mainWindow->menuBar()->actions()) {
            shown << menu->text();
            if (menu->menu()) {
                for (const QAction *item : menu->menu()->actions())
                    shown << item->text();
            }
        }
    }
    QStringList english;
    for (const QString &text : std::as_const(shown)) {
        if (leftInEnglish(text))
            english << text;
    }
    return english;
}

// Each report reads as objectName "text": needs N, has W, so a failure names the widget and both
// widths.
QStringList TestLanguages::cutCaptions(QWidget *window)
{
    QStringList cut;
    const auto tell = [&cut](const QWidget *widget, const QString &text, int needed) {
        cut << QStringLiteral("%1 \"%2\": needs %3, has %4")
                   .arg(widget->objectName(), text)
                   .arg(needed)
                   .arg(widget->width());
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isShown(widget))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // Labels that cut their text on purpose, or wrap it, take what
            // they are given.
            if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText
                || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue;
            // For a label the size hint stands for the width its text needs.
            if (label->sizeHint().width() > label->width())
                tell(label, label->text(), label->sizeHint().width());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            // Tool buttons show their icon; their text is for screen readers.
            if (button->text().isEmpty() || button->inherits("QToolButton"))
                continue;
            // A push button whose text measures 70 needs 78 and is reported at width 75; for a
            // check box or radio button the text cancels out, so needed is simply its sizeHint
            // width.
            const int needed = button->fontMetrics().horizontalAdvance(withoutAccessMark(button->text()))
                + (button->inherits("QPushButton") ? ButtonPadding : chromeWidth(button));
            if (needed > button->width())
                tell(button, button->text(), needed);
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
            // A group box is measured by its minimum size hint.
            if (frame->minimumSizeHint().width() > frame->width())
                tell(frame, frame->title(), frame->minimumSizeHint().width());
        }
    }
    return cut;
}

// 2 languages times 12 windows make 24 rows, named like "de EntryTab".
void TestLanguages::everyWindowIsTranslatedAndFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Window>("window");
    const QMetaEnum windows = QMetaEnum::fromType<Window>();
    for (const char *language : {"de", "fr"}) {
        for (int i = 0; i < windows.keyCount(); ++i) {
            QTest::addRow("%s %s", language, windows.key(i))
                << QString::fromLatin1(language) << Window(windows.value(i));
        }
    }
}

void TestLanguages::everyWindowIsTranslatedAndFits()
{
    QFETCH(QString, language);
    QFETCH(Window, window);
    showWindowIn(language);
    // A shown locale other than C shows that the language really took, since English gives C.
    QVERIFY(ProgramLanguage::shownLocale() != QLocale::c());
    QWidget *shown = open(window);
    // When no window was shown, the failure lists the texts of the message boxes that were asked,
    // which tells why it did not open.
    QVERIFY2(shown, qPrintable(m_fixture.dialogs().messageTexts().join(u'\n')));
    const QStringList english = untranslated(shown, language);
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("Left in English: ") + english.join(QStringLiteral(" | "))));
    const QStringList cut = cutCaptions(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("Cut: ") + cut.join(QStringLiteral(" | "))));
}

void TestLanguages::englishLoadsNoTranslation()
{
    // Installing German reports true and installing English reports false, as English loads no
    // translation; translate then gives back the source text and the locale is C.
    QVERIFY(ProgramLanguage::installLanguage(QStringLiteral("de"), Translations));
    QCOMPARE(QCoreApplication::translate("Form1", "Character Entry"), QStringLiteral("Charaktereingabe"));
    QVERIFY(!ProgramLanguage::installLanguage(QStringLiteral("en"), Translations));
    QCOMPARE(QCoreApplication::translate("Form1", "Character Entry"), QStringLiteral("Character Entry"));
    QCOMPARE(ProgramLanguage::shownLocale(), QLocale::c());
}

void TestLanguages::numbersAndTimesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("save");
    // The expected text of the count label, a piece of the summary's tool tip, and a pattern for
    // the History window's first save in each language.
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("2 of 101 characters")
                             << QStringLiteral("PSY 0/3.8/7.5")
                             << QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  2 characters");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("2 von 101 Charakteren")
                            << QStringLiteral("PSY 0/3,8/7,5")
                            << QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d  2 Charaktere");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("2 personnages sur 101")
                            << QStringLiteral("PSY 0/3,8/7,5")
                            << QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d  2 personnages");
}

// The status bar's count, the summary's figures and the History window's
// times of the saves, each as the language writes them.
void TestLanguages::numbersAndTimesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, count);
    QFETCH(QString, figures);
    QFETCH(QString, save);
    showWindowIn(language);
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("lblCharacterCount"))->text(), count);
    const QString summary = find<SummaryLabel>(&m_fixture.window(), QStringLiteral("lblSummary"))->toolTip();
    QVERIFY2(summary.contains(figures), qPrintable(summary));
    // History is opened after the figures are read, so its one save is the one made by open.
    QWidget *history = open(Window::History);
    QVERIFY(history);
    const QString saved = find<QListWidget>(history, QStringLiteral("lstSaves"))->item(0)->text();
    QVERIFY2(QRegularExpression(save).match(saved).hasMatch(), qPrintable(saved));
}

// The save set and the CSV export hold the same bytes in every language.
void TestLanguages::savedFilesAreTheSameInEveryLanguage()
{
    // English first as the reference; each language then gets a new window over the same typed
    // roster, and its four files must match it byte for byte.
    showWindowIn(QStringLiteral("en"));
    const QByteArray english = savedBytes(QStringLiteral("english.txt"));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        showWindowIn(language);
        QCOMPARE(savedBytes(language + QStringLiteral(".txt")), english);
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
