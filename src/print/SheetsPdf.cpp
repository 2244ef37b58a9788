// Character sheets written into a PDF file on the user's paper size.

#include "print/SheetsPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The layout scales its 96-dpi units to this resolution, so the 227-unit picture width comes to
// 227 × 300 / 96 ≈ 709 device pixels.
constexpr int Resolution = 300;
constexpr qreal MarginMillimetres = 15;

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SheetsPdf", "The character sheets could not be written to %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QPageSize::PageSizeId localPaper()
{
    // Only the US imperial system gets Letter; the UK imperial system and metric both get A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QString writeSheetsPdf(const QList<CharacterRecord> &characters, const CharacterSheets::PictureReader &readPicture,
                       const QString &path, QPageSize::PageSizeId paper,
                       const CharacterSheets::Progress &progress)
{
    // QSaveFile writes to a temporary file and replaces path only when commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    {
        // The writer sits in its own scope so it is destroyed before the file is committed, and
        // nothing writes to the file after the commit.
        QPdfWriter pdf(&file);
        pdf.setResolution(Resolution);
        pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                      QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                                                MarginMillimetres),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QCoreApplication::translate("SheetsPdf", "Character sheets"));
        pdf.setCreator(QStringLiteral("Kestrin"));
        switch (CharacterSheets(readPicture).paint(pdf, characters, progress)) {
        case CharacterSheets::Outcome::Painted: break;
        case CharacterSheets::Outcome::Failed:
            // Returning here skips the commit, so the earlier file at path is left unchanged, just
            // as for Stopped.
            return failure(path, QCoreApplication::translate("SheetsPdf", "the PDF writer could not start"));
        // The file is not committed: what was there stays, and no half file is left.
        case CharacterSheets::Outcome::Stopped: return {};
        }
    }
    // Even after a full paint, the commit can fail, for example when the temporary file cannot
    // replace path; errorString then gives the reason.
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}
