#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct CharacterRecord;
class QPagedPaintDevice;
class QPaintDevice;
class QTextDocument;

// Character sheets on paper: for each character its name, the four
// attributes, Luck, Moon Stones, Points in reserve, the powers, the
// picture, the bio and the subplots. Each sheet starts on a page of its own
// and goes on to the next pages only when its bio and subplots need them.
class CharacterSheets
{
public:
    // Reads the picture at a path; no value when it cannot be read.
    using PictureReader = std::function<std::optional<QImage>(const QString &path)>;

    explicit CharacterSheets(PictureReader readPicture);

    // Paints the sheets onto the device as it is set up (paper, margins,
    // resolution); false when painting on it could not start.
    bool paint(QPagedPaintDevice &device, const QList<CharacterRecord> &characters) const;

    // One character's sheet, laid out in pages of the device's printable
    // area.
    std::unique_ptr<QTextDocument> layOut(const CharacterRecord &character, QPaintDevice &device) const;

private:
    PictureReader m_readPicture;
};
