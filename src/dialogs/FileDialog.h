#pragma once

#include "dialogs/StartFolders.h"

#include <QString>

class Dialogs;
class QWidget;

// One open/save dialog whose settings persist between uses: each command sets
// only what it needs, so it may meet the extension or filter that another
// command left. A cancelled dialog leaves FileName as it was.
class FileDialog
{
public:
    FileDialog(Dialogs &dialogs, QWidget *parent) : m_dialogs(dialogs), m_parent(parent) {}

    // The extension proposed for a typed name without one: "*.txt" or "txt".
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString &extension) { m_defaultExt = extension; }
    // Pairs of description and pattern separated by "|":
    // "Text files (*.txt)|*.txt".
    QString Filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // The kind of file asked for: the dialog starts in the folder last used
    // for that kind.
    void setKind(StartFolders::Kind kind) { m_kind = kind; }

    void ShowOpen();
    void ShowSave();

private:
    void show(bool saving);

    Dialogs &m_dialogs;
    QWidget *m_parent;
    QString m_defaultExt;
    QString m_filter;
    QString m_fileName;
    StartFolders::Kind m_kind = StartFolders::Kind::SaveSets;
};

// "Text files (*.txt)|*.txt|All files|*.*" in Qt's form:
// "Text files (*.txt);;All files (*.*)". A description's own trailing
// parenthesis is replaced by the pattern, which alone decides what matches;
// several patterns separated by ";" are all kept.
QString qtNameFilter(const QString &filter);

// "*.txt", ".txt" and "txt" all give "txt".
QString qtDefaultSuffix(const QString &defaultExt);
