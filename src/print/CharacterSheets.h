#pragma once

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(CharacterSheets)

public:
    // Reads the picture at a path; no value when it cannot be read.
    using PictureReader = std::function<std::optional<QImage>(const QString &path)>;
    // Told now and then how much of the sheets is done, from 0 to 1;
    // answers false to stop.
    using Progress = std::function<bool(double done)>;

    enum class Outcome { Painted, Failed, Stopped };

    explicit CharacterSheets(PictureReader readPicture);

    // Paints the sheets onto the device as it is set up (paper, margins,
    // resolution). Failed when painting on it could not start or end, Stopped
    // when progress answered false; what was painted by then stays.
    Outcome paint(QPagedPaintDevice &device, const QList<CharacterRecord> &characters,
                  const Progress &progress = {}) const;

private:
    // One character's sheet, laid out in pages of the device's printable
    // area; laidOut is told how many more characters were laid out, and
    // answers false to stop, which gives null.
    std::unique_ptr<QTextDocument> layOut(const CharacterRecord &character, QPaintDevice &device,
                                          const std::function<bool(qsizetype)> &laidOut) const;

    PictureReader m_readPicture;
};
