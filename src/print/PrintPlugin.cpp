// The Print module's entry: printing and PDF export of character sheets.

#include "print/PrintPlugin.h"

#include "dialogs/Dialogs.h"
#include "model/CharacterRecord.h"
#include "print/CharacterSheets.h"
#include "print/SheetsPdf.h"
#include "print/SheetsProgress.h"

#include <QPrintDialog>
#include <QPrinter>

QString PrintPlugin::printSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs, QWidget *parent)
{
    // HighResolution sets the device to the printer's own resolution; the sheet layout scales its
    // 96-dpi units to whatever resolution the device reports.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Character sheets"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print Character Sheets"));
    // A cancelled dialog is not an error, so the empty string tells the caller there is nothing to
    // report.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const CharacterSheets sheets([&dialogs](const QString &path) { return dialogs.loadPicture(path); });
    SheetsProgress progress(tr("Printing the character sheets..."), parent);
    // When the user cancels, the print run is aborted. The false answer makes paint return
    // Stopped, which, unlike Failed, produces no message.
    const auto advance = [&](double done) {
        if (progress.advance(done))
            return true;
        printer.abort();
        return false;
    };
    // Only Failed yields a message; Stopped and Painted both return empty.
    if (sheets.paint(printer, characters, advance) == CharacterSheets::Outcome::Failed)
        return tr("The character sheets could not be sent to the printer %1.").arg(printer.printerName());
    return {};
}

QString PrintPlugin::exportSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs, const QString &path,
                                  QWidget *parent)
{
    SheetsProgress progress(tr("Writing the character sheets..."), parent);
    // Pictures load through the same Dialogs loader as printing, and the paper follows the locale.
    return writeSheetsPdf(
        characters, [&dialogs](const QString &picture) { return dialogs.loadPicture(picture); }, path,
        localPaper(), [&progress](double done) { return progress.advance(done); });
}
