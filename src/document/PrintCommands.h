#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

struct CharacterRecord;
class Dialogs;
class PrintModule;
class QAction;
class QMenu;
class QWidget;
class RosterDocument;

// File > Print... and Export as PDF...: character sheets of the selected
// character or of the whole roster, made by the Print module, which is
// loaded the first time either is used. Every question goes through the
// dialogs.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    // selectedSlot answers the slot of the selected character (any other
    // number when none is selected). The two items go into the menu before
    // the item before.
    PrintCommands(RosterDocument &document, Dialogs &dialogs, std::function<int()> selectedSlot, QMenu *menu,
                  QAction *before, QWidget *window);

    void print();
    void exportPdf();

private:
    // The characters to put on paper: the selected one or all, as the user
    // answers; no value when there are none or the user cancelled.
    // verb is "print" or "export".
    std::optional<QList<CharacterRecord>> chooseCharacters(const QString &verb);
    PrintModule *module();
    QString proposedFileName(const QList<CharacterRecord> &characters) const;

    RosterDocument &m_document;
    Dialogs &m_dialogs;
    std::function<int()> m_selectedSlot;
    QWidget *m_window;
};
