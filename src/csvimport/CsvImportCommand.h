#pragma once

#include "model/CharacterRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CsvImportWindow;
class Dialogs;
class FileDialog;
class QAction;
class QWidget;
class RosterDocument;
class RosterView;

// File > Import CSV...: characters from a comma-separated file added after
// the roster's last one. A file with Export's own header is taken at once;
// any other opens the import window to choose the columns. The characters
// that do not fit in the roster's places are named in one message. A row
// the entry form would refuse (no name, say) opens the window, which marks it.
class CsvImportCommand : public QObject
{
    Q_OBJECT

public:
    // Messages and the import window show over window.
    CsvImportCommand(RosterDocument &document, RosterView &view, Dialogs &dialogs, FileDialog &fileDialog,
                     QAction *mnuImportCsv, QWidget *window);

    void importCsv();

private:
    // Adds the characters of the file fileName, unless the roster with them
    // would be too large to save.
    void add(QList<CharacterRecord> characters, const QString &fileName);

    RosterDocument &m_document;
    RosterView &m_view;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    QWidget *m_window;
    QPointer<CsvImportWindow> m_importWindow;
};
