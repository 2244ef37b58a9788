#pragma once

#include "model/CharacterRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CsvImportWindow;
class Dialogs;
class FileDialog;
class QAction;
class QWidget;
class RosterDocument;

// File > Import CSV...: characters from a comma-separated file added after
// the roster's last one. A file with Export's own header is taken at once;
// any other opens the import window to choose the columns. The characters
// that do not fit in the roster's places are named in one message.
class CsvImportCommand : public QObject
{
    Q_OBJECT

public:
    // Adds characters to the roster as one step of its history named
    // stepName, and shows them in the window.
    using AppendCharacters = std::function<void(QList<CharacterRecord> characters, const QString &stepName)>;

    CsvImportCommand(RosterDocument &document, Dialogs &dialogs, FileDialog &fileDialog, AppendCharacters append,
                     QAction *mnuImportCsv, QWidget *window);

    void importCsv();

private:
    void add(QList<CharacterRecord> characters);

    RosterDocument &m_document;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    AppendCharacters m_append;
    QWidget *m_window;
    QPointer<CsvImportWindow> m_importWindow;
};
