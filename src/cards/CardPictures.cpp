// The cards' pictures, decoded off the window's thread and kept.

#include "cards/CardPictures.h"

#include "dialogs/Dialogs.h"

#include <QFileInfo>
#include <QImage>
#include <QRunnable>

namespace {

// More files than a roster's characters ever name at once; past it the
// pictures not being decoded are forgotten, and decoded again when asked.
constexpr qsizetype MostKept = 256;

} // namespace

CardPictures::CardPictures(QSize bounds, QObject *parent) : QObject(parent), m_bounds(bounds)
{
    // Leaves a core to the window while a roster's pictures decode.
    m_decoders.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
}

CardPictures::~CardPictures()
{
    m_decoders.clear();
    m_decoders.waitForDone();
}

QPixmap CardPictures::picture(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    // Only the file's entry in its folder is read here: a pipe or a device
    // is never opened.
    const QFileInfo file(path);
    Kept stamp{file.lastModified(), file.size(), QPixmap(), true};
    if (const auto kept = m_kept.constFind(path);
        kept != m_kept.cend() && kept->modified == stamp.modified && kept->size == stamp.size)
        return kept->picture;
    if (m_kept.size() >= MostKept)
        m_kept.removeIf([](const auto &kept) { return !kept.value().decoding; });
    m_kept.insert(path, stamp);
    decode(path, stamp);
    return QPixmap();
}

bool CardPictures::isDecoding(const QString &path) const
{
    const auto kept = m_kept.constFind(path);
    return kept != m_kept.cend() && kept->decoding;
}

void CardPictures::decode(const QString &path, const Kept &stamp)
{
    const QDateTime modified = stamp.modified;
    const qint64 size = stamp.size;
    const QSize bounds = m_bounds;
    m_decoders.start(QRunnable::create([this, path, modified, size, bounds] {
        QImage picture = readPictureFile(path, bounds).value_or(QImage());
        // A picture turned by its orientation may still be too tall.
        if (picture.width() > bounds.width() || picture.height() > bounds.height())
            picture = picture.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Delivered to the window's thread; dropped when the pictures are gone.
        QMetaObject::invokeMethod(
            this, [this, path, modified, size, picture] { take(path, modified, size, picture); },
            Qt::QueuedConnection);
    }));
}

void CardPictures::take(const QString &path, const QDateTime &modified, qint64 size, const QImage &picture)
{
    const auto kept = m_kept.find(path);
    // The file changed while it was decoded: its new picture is on its way.
    if (kept == m_kept.end() || kept->modified != modified || kept->size != size)
        return;
    kept->picture = QPixmap::fromImage(picture);
    kept->decoding = false;
    emit pictureReady(path);
}
