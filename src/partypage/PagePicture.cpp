// Pictures read, scaled and encoded for the party page.

#include "partypage/PagePicture.h"

#include "persistence/FileError.h"
#include "persistence/SaveSetFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <variant>

namespace {

constexpr int JpegQuality = 85;

// Turns a read failure into the clause that follows "is left out:" on the party page. AccessFailed
// shares the not-a-file wording, and any number not listed gets the general wording.
QString reasonFor(const FileError &error)
{
    switch (error.number) {
    case FileError::FileNotFound:
    case FileError::PathNotFound:
        return QCoreApplication::translate("PagePicture", "the file was not found");
    case FileError::AccessFailed:
    case FileError::NotAFile:
        return QCoreApplication::translate("PagePicture", "it is a folder, a pipe or a device, not a file");
    case FileError::TooLarge:
        return QCoreApplication::translate("PagePicture", "the file is too large");
    case FileError::PermissionDenied:
        return QCoreApplication::translate("PagePicture", "access to the file was denied");
    default:
        return QCoreApplication::translate("PagePicture", "the file could not be read");
    }
}

// Encodes image into memory in format; a quality of -1 leaves the writer's default. It gives empty
// bytes when writing fails, so callers test isEmpty.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// A picture with see-through parts stays PNG; a photograph goes as JPEG;
// anything else (a drawing, a scan of a card) as whichever is smaller.
std::pair<QByteArray, QByteArray> chooseEncoding(const QImage &image, const QByteArray &sourceFormat)
{
    const QByteArray png = QByteArrayLiteral("image/png");
    const QByteArray jpeg = QByteArrayLiteral("image/jpeg");
    if (image.hasAlphaChannel())
        return {png, encoded(image, "png")};
    // The JPEG is tried first, from a 32-bit RGB copy. If even that fails, PNG is the only choice
    // left, and an empty result there is the caller's to report.
    const QByteArray asJpeg = encoded(image.convertToFormat(QImage::Format_RGB32), "jpeg", JpegQuality);
    if (asJpeg.isEmpty())
        return {png, encoded(image, "png")};
    // A source already in JPEG counts as a photograph and stays JPEG without the PNG encoding
    // being tried.
    if (sourceFormat == "jpeg" || sourceFormat == "jpg")
        return {jpeg, asJpeg};
    const QByteArray asPng = encoded(image, "png");
    // PNG wins ties. A 40 KB PNG against a 60 KB JPEG, or equal sizes, gives PNG; a failed PNG
    // leaves the JPEG.
    if (!asPng.isEmpty() && asPng.size() <= asJpeg.size())
        return {png, asPng};
    return {jpeg, asJpeg};
}

} // namespace

PagePicture PagePicture::read(const QString &path)
{
    PagePicture picture;
    // The file is read whole into memory first, so the decoder works on a buffer and a read
    // failure is reported with its own reason.
    const auto bytes = SaveSetFiles::readWholeFile(path);
    if (const auto *error = std::get_if<FileError>(&bytes)) {
        picture.problem = reasonFor(*error);
        return picture;
    }
    QByteArray data = std::get<QByteArray>(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Auto-transform applies the orientation the file records, so a photograph taken on its side
    // shows upright.
    reader.setAutoTransform(true);
    // The format is taken before reading. chooseEncoding uses it to keep a JPEG source as JPEG.
    const QByteArray format = reader.format();
    // A JPEG is decoded straight at a smaller size, which is much quicker
    // for a large photograph.
    const QSize full = reader.size();
    // For example, a 4000 by 3000 photograph is decoded at 512 by 384. This is skipped when the
    // size is unknown or the format cannot scale while decoding.
    if (full.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)
        && qMax(full.width(), full.height()) > MaxSide)
        reader.setScaledSize(full.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        picture.problem = QCoreApplication::translate("PagePicture", "it is not a picture Kestrin can read");
        return picture;
    }
    // Catches what the decoder did not scale, so the long side never exceeds MaxSide. Smooth
    // scaling keeps detail when shrinking.
    if (qMax(image.width(), image.height()) > MaxSide)
        image = image.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const auto [mimeType, encodedBytes] = chooseEncoding(image, format);
    // Reached when both encodings came out empty. The picture then carries a problem and no data
    // URI, so isReady is false.
    if (encodedBytes.isEmpty()) {
        picture.problem = QCoreApplication::translate("PagePicture", "it could not be encoded for the page");
        return picture;
    }
    // The data URI carries the picture inside the page, so the page needs no file beside it.
    picture.dataUri = QByteArrayLiteral("data:") + mimeType + QByteArrayLiteral(";base64,") + encodedBytes.toBase64();
    // The final pixel size, which the page writes as the img width and height.
    picture.size = image.size();
    return picture;
}
