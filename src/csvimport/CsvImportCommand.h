#pragma once

#include "model/CharacterRecord.h"
#include "persistence/CsvCharacters.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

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
// Names already in the roster are asked about once: update those characters
// (the columns read only), or add everyone as new.
class CsvImportCommand : public QObject
{
    Q_OBJECT

public:
    // Messages and the import window show over window.
    CsvImportCommand(RosterDocument &document, RosterView &view, Dialogs &dialogs, FileDialog &fileDialog,
                     QAction *mnuImportCsv, QWidget *window);

    void importCsv();

private:
    // What an import does to the roster: characters whose names it holds
    // updated (slot and character read), the others added.
    struct Plan
    {
        QList<std::pair<int, CharacterRecord>> updates;
        QList<CharacterRecord> added;
    };
    // When names in the file are already in the roster, asks once whether
    // to update those characters and add the others, add all as new, or
    // cancel (no plan).
    std::optional<Plan> plan(const QList<CharacterRecord> &characters, const QString &fileName);
    // Imports the characters of the file fileName, read with mapping, as one
    // step, unless the roster with them would be too large to save; the
    // status bar says how many.
    void add(const QList<CharacterRecord> &characters, const CsvCharacters::Mapping &mapping,
             const QString &fileName);

    RosterDocument &m_document;
    RosterView &m_view;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    QWidget *m_window;
    QPointer<CsvImportWindow> m_importWindow;
};
