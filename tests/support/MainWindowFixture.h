#pragma once

#include "ScriptedDialogs.h"
#include "model/Roster.h"
#include "ui/Form1.h"

#include <QTemporaryDir>

#include <memory>

// What most window tests set up the same way: a roster, scripted dialogs, a
// temporary folder and the main window over them, shown and active.
struct MainWindowFixture
{
    Roster roster;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window;
    std::unique_ptr<QTemporaryDir> dir;

    // Fresh state for the next test; fails it when the window did not show.
    void setUp();
    // Drops the window and the folder; fails the test when answers were
    // queued that nothing asked for.
    void tearDown();
    QString path(const QString &name) const { return dir->filePath(name); }
};
