// The Print module's entry: printing and PDF export of character sheets.

#include "print/PrintPlugin.h"

#include "dialogs/Dialogs.h"
#include "model/CharacterRecord.h"
#include "print/CharacterSheets.h"
#include "print/SheetsPdf.h"

#include <QPrintDialog>
#include <QPrinter>

QString PrintPlugin::printSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Character sheets"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Character Sheets"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const CharacterSheets sheets([&dialogs](const QString &path) { return dialogs.loadPicture(path); });
    if (!sheets.paint(printer, characters))
        return QStringLiteral("The character sheets could not be sent to the printer %1.").arg(printer.printerName());
    return {};
}

QString PrintPlugin::exportSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs, const QString &path)
{
    return writeSheetsPdf(characters, [&dialogs](const QString &picture) { return dialogs.loadPicture(picture); },
                          path);
}
