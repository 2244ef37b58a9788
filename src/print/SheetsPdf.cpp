// Character sheets written into a PDF file on the user's paper size.

#include "print/SheetsPdf.h"

#include <QDir>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int Resolution = 300;
constexpr qreal MarginMillimetres = 15;

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("The character sheets could not be written to %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QPageSize::PageSizeId localPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QString writeSheetsPdf(const QList<CharacterRecord> &characters, const CharacterSheets::PictureReader &readPicture,
                       const QString &path, QPageSize::PageSizeId paper)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(Resolution);
        pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                      QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                                                MarginMillimetres),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QStringLiteral("Character sheets"));
        pdf.setCreator(QStringLiteral("Kestrin"));
        if (!CharacterSheets(readPicture).paint(pdf, characters))
            return failure(path, QStringLiteral("the PDF writer could not start"));
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}
