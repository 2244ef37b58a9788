#pragma once

#include "ScriptedDialogs.h"
#include "model/Roster.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Form1;

// The set-up that tests of the main window share: an empty roster, scripted
// dialogs, a new window shown and active, and a temporary folder that also
// takes the window's auto-save sets. Call setUp() from init() and
// tearDown() from cleanup(); tearDown fails the test when a scripted answer
// was never asked for. A test that fills the roster before the window shows
// it calls prepare() instead of setUp(), then showWindow().
class MainWindowFixture
{
public:
    // prepare(), then showWindow().
    void setUp();
    // An empty roster, no scripted answers and a new temporary folder; no
    // window yet.
    void prepare();
    // A new window over the roster as it is now, shown and active, in place
    // of the one shown before.
    void showWindow();
    void tearDown();

    bool hasWindow() const { return m_window != nullptr; }
    Form1 &window() const { return *m_window; }
    Roster &roster() { return m_roster; }
    ScriptedDialogs &dialogs() { return m_dialogs; }

    // The temporary folder, and a path in it.
    QString folder() const;
    QString path(const QString &name) const;
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    // Copies the test data's one-character save set (Mira, with a subplot
    // and powers) to name and its two companions; the roster file's path.
    QString copyMiraSaveSet(const QString &name) const;
    // A PNG picture of that size filled with one colour.
    QString writePicture(const QString &name, QSize size) const;

private:
    Roster m_roster;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Form1> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};
