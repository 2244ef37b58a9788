/*
 * Tests RosterDocument, which holds a Roster and makes every change through edit, recording each
 * change as one undo step in history(). The tests read m_roster directly after edits, undos and
 * redos, and use QSignalSpy on rosterChanged and unsavedChangesChanged to count notifications. Two
 * states are kept apart: hasUnsavedChanges follows the clean point set by saved and opened, while
 * changedSinceWritten also turns off after autoSaved. init empties the shared roster and builds a
 * new document over it, so no history carries from one test to the next.
 */
#include "document/RosterDocument.h"
#include "model/Roster.h"

#include <QSignalSpy>
#include <QTest>

namespace {

CharacterRecord named(const QString &name)
{
    CharacterRecord character;
    character.Name = name;
    return character;
}

QStringList namesIn(const Roster &roster)
{
    QStringList names;
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        names << roster.at(slot).Name;
    return names;
}

} // namespace

// The one way the roster changes: recorded steps, undo back to the exact
// roster, and the clean state that means "no unsaved changes".
class TestRosterDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void anEditIsOneNamedStep();
    void anEditThatChangesNothingIsNotRecorded();
    void anEditInsideAnotherBelongsToIt();
    void undoAndRedoGiveBackTheRoster();
    void unsavedChangesFollowTheHistory();
    void writtenStateIsApartFromTheUnsavedMark();
    void aRestoredRosterIsUnsaved();

private:
    Roster m_roster;
    // Rebuilt in init; changes made through it show up in m_roster, which the tests read directly.
    std::unique_ptr<RosterDocument> m_document;
};

void TestRosterDocument::init()
{
    // The roster is emptied before the document is built, so the new document starts from an empty
    // roster.
    m_roster.removeAll();
    m_document = std::make_unique<RosterDocument>(m_roster);
}

void TestRosterDocument::anEditIsOneNamedStep()
{
    QSignalSpy changed(m_document.get(), &RosterDocument::rosterChanged);
    // Two appends inside one edit make one history step that carries the edit's name.
    m_document->edit(QStringLiteral("Add Mira"), [](Roster &roster) {
        roster.append(named(QStringLiteral("Mira")));
        roster.append(named(QStringLiteral("Bram")));
    });
    QCOMPARE(m_document->history().count(), 1);
    QCOMPARE(m_document->history().undoText(), QStringLiteral("Add Mira"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_document->hasUnsavedChanges());
}

void TestRosterDocument::anEditThatChangesNothingIsNotRecorded()
{
    m_document->edit(QStringLiteral("Add"), [](Roster &roster) { roster.append(named(QStringLiteral("Mira"))); });
    // The spy is made after the first edit, so it counts only the second.
    QSignalSpy changed(m_document.get(), &RosterDocument::rosterChanged);
    // BioText is already empty, so this edit changes nothing and must add no step and emit no
    // signal.
    m_document->edit(QStringLiteral("Bio"), [](Roster &roster) { roster.at(0).BioText = QString(); });
    QCOMPARE(m_document->history().count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestRosterDocument::anEditInsideAnotherBelongsToIt()
{
    m_document->edit(QStringLiteral("Open"), [this](Roster &roster) {
        roster.append(named(QStringLiteral("Mira")));
        // The nested edit joins the outer one: one step in all, and one undo removes both appends.
        m_document->edit(QStringLiteral("Add"), [](Roster &inner) { inner.append(named(QStringLiteral("Bram"))); });
    });
    QCOMPARE(m_document->history().count(), 1);
    m_document->history().undo();
    QCOMPARE(m_roster.RosterCount(), 0);
}

void TestRosterDocument::undoAndRedoGiveBackTheRoster()
{
    m_document->edit(QStringLiteral("Add"), [](Roster &roster) {
        roster.append(named(QStringLiteral("Mira")));
        roster.append(named(QStringLiteral("Bram")));
    });
    // A copy taken before the delete, to check that undo brings back the whole record and not only
    // its name.
    const CharacterRecord mira = m_roster.at(0);
    m_document->edit(QStringLiteral("Delete Mira"), [](Roster &roster) { roster.RemoveCharacter(0); });
    QCOMPARE(namesIn(m_roster), QStringList{"Bram"});

    QSignalSpy changed(m_document.get(), &RosterDocument::rosterChanged);
    m_document->history().undo();
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram"}));
    QCOMPARE(m_roster.at(0), mira);
    m_document->history().redo();
    QCOMPARE(namesIn(m_roster), QStringList{"Bram"});
    // One rosterChanged for the undo and one for the redo.
    QCOMPARE(changed.count(), 2);
}

void TestRosterDocument::unsavedChangesFollowTheHistory()
{
    QSignalSpy unsaved(m_document.get(), &RosterDocument::unsavedChangesChanged);
    m_document->edit(QStringLiteral("Add"), [](Roster &roster) { roster.append(named(QStringLiteral("Mira"))); });
    m_document->saved(QStringLiteral("/sets/party.txt"));
    QVERIFY(!m_document->hasUnsavedChanges());
    QCOMPARE(m_document->filePath(), QStringLiteral("/sets/party.txt"));

    m_document->edit(QStringLiteral("Add"), [](Roster &roster) { roster.append(named(QStringLiteral("Bram"))); });
    QVERIFY(m_document->hasUnsavedChanges());
    // Undo back to what was saved leaves nothing unsaved.
    m_document->history().undo();
    QVERIFY(!m_document->hasUnsavedChanges());
    // The flag changed four times: on with the first edit, off with saved, on with the second edit
    // and off with the undo.
    QCOMPARE(unsaved.count(), 4);

    m_document->history().redo();
    // opened marks the document clean and clears the history, so even after a redo there is
    // nothing left to undo.
    m_document->opened(QStringLiteral("/sets/other.txt"));
    QVERIFY(!m_document->hasUnsavedChanges());
    QVERIFY(!m_document->history().canUndo());
}

void TestRosterDocument::writtenStateIsApartFromTheUnsavedMark()
{
    QVERIFY(!m_document->changedSinceWritten());
    m_document->edit(QStringLiteral("Add"), [](Roster &roster) { roster.append(named(QStringLiteral("Mira"))); });
    QVERIFY(m_document->changedSinceWritten());
    // autoSaved clears only the written state; the unsaved mark stays on.
    m_document->autoSaved();
    QVERIFY(!m_document->changedSinceWritten());
    QVERIFY(m_document->hasUnsavedChanges());
    m_document->history().undo();
    // Undo moves the roster away from what was auto-saved, so it counts as changed since written
    // again.
    QVERIFY(m_document->changedSinceWritten());
}

void TestRosterDocument::aRestoredRosterIsUnsaved()
{
    m_document->saved(QStringLiteral("/sets/party.txt"));
    m_document->edit(QStringLiteral("Restore"), [](Roster &roster) { roster.append(named(QStringLiteral("Mira"))); });
    // restored leaves the roster unsaved, with no file path, no undo steps and nothing changed
    // since written.
    m_document->restored();
    QVERIFY(m_document->hasUnsavedChanges());
    QVERIFY(!m_document->changedSinceWritten());
    QCOMPARE(m_document->filePath(), QString());
    QVERIFY(!m_document->history().canUndo());
}

QTEST_MAIN(TestRosterDocument)
#include "tst_rosterdocument.moc"
