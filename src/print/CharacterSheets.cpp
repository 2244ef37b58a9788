// Lays out a character sheet per character for paper.

#include "print/CharacterSheets.h"

#include "model/CharacterRecord.h"
#include "model/Conversions.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// Sizes in the document's units, pixels of a 96 dpi screen, which the
// layout scales to the device: the picture at most 6 by 8 centimetres.
constexpr qreal PictureWidth = 227;
constexpr qreal PictureHeight = 302;
constexpr qreal CellPadding = 3;
constexpr qreal SectionGap = 14;

const QUrl PictureResource(QStringLiteral("kestrin-sheet:picture"));

// Qt breaks a line of a paragraph by measuring up to the next place a line
// may end: in one unbroken word that is the rest of the word, for each
// line, so a long word took time that grew with the square of its length.
// No piece of text laid out holds a word longer than LongestWord, nor more
// than LongestPiece characters; a longer paragraph goes on in a block of
// its own, where its last line before ends short.
constexpr qsizetype LongestWord = 4096;
constexpr qsizetype LongestPiece = 65536;
// Less than half the line of the smallest text, 10 points.
constexpr qreal UnseenEdgePoints = 3;
// What a sheet weighs in the progress besides its texts.
constexpr qsizetype SheetWeight = 1000;

// Told how many more characters have been laid out; answers false to stop.
using LaidOut = std::function<bool(qsizetype characters)>;

QTextCharFormat textFormat(qreal pointSize, bool bold = false)
{
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(Qt::black);
    return format;
}

QTextBlockFormat spacedBlock(qreal above)
{
    QTextBlockFormat block;
    block.setTopMargin(above);
    return block;
}

// Where the piece of text starting at from ends: after the last line end
// or blank within LongestPiece characters, after LongestWord characters of
// an unbroken word, at the first line end when the piece goes on a
// paragraph, or at the end of the text.
qsizetype pieceEnd(const QString &text, qsizetype from, bool goesOn)
{
    const qsizetype limit = std::min(text.size(), from + LongestPiece);
    qsizetype lineEnd = -1;
    qsizetype blank = -1;
    qsizetype wordStart = from;
    for (qsizetype at = from; at < limit; ++at) {
        const QChar c = text.at(at);
        if (c == u'\n') {
            if (goesOn)
                return at + 1;
            lineEnd = at;
        }
        if (c.isSpace()) {
            blank = at;
            wordStart = at + 1;
        } else if (at - wordStart >= LongestWord) {
            // Never between the two halves of a character made of two.
            return c.isLowSurrogate() && at - 1 > from ? at - 1 : at;
        }
    }
    if (limit == text.size())
        return limit;
    if (lineEnd >= 0)
        return lineEnd + 1;
    if (blank >= 0)
        return blank + 1;
    return text.at(limit).isLowSurrogate() ? limit - 1 : limit;
}

// Inserts the text as insertText does, each line a block in the format of
// the cursor's block, a piece at a time: a paragraph cut into pieces goes
// on in blocks with no space above. False when laidOut says to stop.
bool insertInPieces(QTextCursor &cursor, const QString &text, const QTextCharFormat &format,
                    const LaidOut &laidOut)
{
    const QTextBlockFormat line = cursor.blockFormat();
    QTextBlockFormat goingOn = line;
    goingOn.setTopMargin(0);
    bool goesOn = false;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = pieceEnd(text, from, goesOn);
        if (goesOn)
            cursor.insertBlock(goingOn, format);
        cursor.insertText(text.sliced(from, end - from), format);
        if (text.at(end - 1) == u'\n')
            cursor.setBlockFormat(line);
        goesOn = text.at(end - 1) != u'\n' && end < text.size();
        if (!laidOut(end - from))
            return false;
        from = end;
    }
    return true;
}

// A table without borders of label and value pairs under a heading.
bool insertValues(QTextCursor &cursor, const QString &heading, const QList<std::pair<QString, QString>> &values,
                  const LaidOut &laidOut)
{
    cursor.insertText(heading, textFormat(12, true));
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setCellPadding(CellPadding);
    table.setCellSpacing(0);
    QTextTable *rows = cursor.insertTable(int(values.size()), 2, table);
    for (int row = 0; row < values.size(); ++row) {
        rows->cellAt(row, 0).firstCursorPosition().insertText(values.at(row).first, textFormat(10));
        QTextCursor value = rows->cellAt(row, 1).firstCursorPosition();
        if (!insertInPieces(value, values.at(row).second, textFormat(10, true), laidOut))
            return false;
    }
    return true;
}

QList<std::pair<QString, QString>> attributesOf(const CharacterRecord &character)
{
    return {
        {CharacterSheets::tr("Psyche"), character.Psyche.text()},
        {CharacterSheets::tr("Strength"), character.Strength.text()},
        {CharacterSheets::tr("Endurance"), character.Endurance.text()},
        {CharacterSheets::tr("Warfare"), character.Warfare.text()},
        {CharacterSheets::tr("Luck"), Conversions::integerToText(character.Luck)},
        {CharacterSheets::tr("Moon Stones"), Conversions::integerToText(character.MoonStones)},
        {CharacterSheets::tr("Points in reserve"), Conversions::integerToText(character.PointsInReserve)},
    };
}

QList<std::pair<QString, QString>> powersOf(const CharacterRecord &character)
{
    const std::array<std::pair<const char *, qint16>, 7> powers{{
        {QT_TRANSLATE_NOOP("CharacterSheets", "Pattern Mastery"), character.Pattern},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Logrus Mastery"), character.Logrus},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Trump Artistry"), character.Trump},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Shape Shifting"), character.ShapeShift},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Power Words"), character.PowerWords},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Sorcery"), character.Sorcery},
        {QT_TRANSLATE_NOOP("CharacterSheets", "Conjuration"), character.Conjuration},
    }};
    QList<std::pair<QString, QString>> values;
    for (const auto &[name, value] : powers)
        values.append({CharacterSheets::tr(name), Conversions::integerToText(value)});
    return values;
}

// Texts are kept with CR LF line ends; each line becomes a paragraph.
QString paragraphs(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

void insertSection(QTextCursor &cursor, const QString &heading)
{
    cursor.insertBlock(spacedBlock(SectionGap), textFormat(12, true));
    cursor.insertText(heading);
}

bool insertParagraphs(QTextCursor &cursor, const QString &text, const QTextCharFormat &format,
                      const LaidOut &laidOut)
{
    cursor.insertBlock(spacedBlock(2), format);
    return insertInPieces(cursor, paragraphs(text), format, laidOut);
}

// The characters of a sheet that are laid out in pieces.
qsizetype textLength(const CharacterRecord &character)
{
    qsizetype length = character.Name.size() + character.BioText.size();
    for (const Attribute *attribute : {&character.Psyche, &character.Strength, &character.Endurance,
                                       &character.Warfare})
        length += attribute->text().size();
    for (int subplot = 1; subplot <= character.SubplotCount && subplot <= CharacterRecord::MaxSubplots;
         ++subplot)
        length += character.SubplotNames.at(std::size_t(subplot)).size()
            + character.SubplotText.at(std::size_t(subplot)).size();
    return length;
}

// How far the sheets have got: each sheet weighs its texts' length, the
// first half of it laid out, the second painted page by page.
class Tracker
{
public:
    Tracker(const QList<CharacterRecord> &characters, const CharacterSheets::Progress &progress)
        : m_progress(progress)
    {
        for (const CharacterRecord &character : characters)
            m_total += double(SheetWeight + textLength(character));
    }

    void startSheet(const CharacterRecord &character)
    {
        m_before += m_weight;
        m_weight = double(SheetWeight + textLength(character));
        m_laidOut = 0;
    }

    bool laidOut(qsizetype characters)
    {
        m_laidOut += characters;
        return report(m_weight / 2 * std::min(1.0, double(m_laidOut) / m_weight));
    }

    bool painted(int pages, int of) { return report(m_weight / 2 + m_weight / 2 * pages / of); }

private:
    bool report(double withinSheet) const { return !m_progress || m_progress((m_before + withinSheet) / m_total); }

    const CharacterSheets::Progress &m_progress;
    double m_total = 0;
    double m_before = 0;
    double m_weight = 0;
    qsizetype m_laidOut = 0;
};

} // namespace

CharacterSheets::CharacterSheets(PictureReader readPicture) : m_readPicture(std::move(readPicture)) {}

std::unique_ptr<QTextDocument> CharacterSheets::layOut(const CharacterRecord &character, QPaintDevice &device,
                                                       const std::function<bool(qsizetype)> &laidOut) const
{
    auto sheet = std::make_unique<QTextDocument>();
    sheet->documentLayout()->setPaintDevice(&device);
    sheet->setPageSize(QSizeF(device.width(), device.height()));
    sheet->setDocumentMargin(0);
    QTextFrameFormat page = sheet->rootFrame()->frameFormat();
    page.setMargin(0);
    sheet->rootFrame()->setFrameFormat(page);

    QTextCursor cursor(sheet.get());
    if (!insertInPieces(cursor, character.Name, textFormat(20, true), laidOut))
        return nullptr;

    // The numbers side by side, the picture beside them.
    QTextTableFormat columns;
    columns.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    columns.setCellSpacing(0);
    columns.setTopMargin(SectionGap);
    columns.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    columns.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 32),
                                       QTextLength(QTextLength::PercentageLength, 32),
                                       QTextLength(QTextLength::PercentageLength, 36)});
    QTextTable *top = sheet->rootFrame()->lastCursorPosition().insertTable(1, 3, columns);
    QTextCursor attributes = top->cellAt(0, 0).firstCursorPosition();
    QTextCursor powers = top->cellAt(0, 1).firstCursorPosition();
    if (!insertValues(attributes, tr("Attributes"), attributesOf(character), laidOut)
        || !insertValues(powers, tr("Powers"), powersOf(character), laidOut))
        return nullptr;
    const std::optional<QImage> picture =
        character.ImageFile.isEmpty() ? std::nullopt : m_readPicture(character.ImageFile);
    if (picture && !picture->isNull()) {
        const QSizeF shown = QSizeF(picture->size()).scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio);
        sheet->addResource(QTextDocument::ImageResource, PictureResource, *picture);
        QTextImageFormat image;
        image.setName(PictureResource.toString());
        image.setWidth(shown.width());
        image.setHeight(shown.height());
        QTextCursor pictureCell = top->cellAt(0, 2).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        pictureCell.setBlockFormat(right);
        pictureCell.insertImage(image);
    }

    cursor = sheet->rootFrame()->lastCursorPosition();
    if (!character.BioText.isEmpty()) {
        insertSection(cursor, tr("Bio"));
        if (!insertParagraphs(cursor, character.BioText, textFormat(10), laidOut))
            return nullptr;
    }
    if (character.SubplotCount > 0) {
        insertSection(cursor, tr("Subplots"));
        for (int subplot = 1; subplot <= character.SubplotCount && subplot <= CharacterRecord::MaxSubplots;
             ++subplot) {
            cursor.insertBlock(spacedBlock(6), textFormat(10, true));
            if (!insertInPieces(cursor, character.SubplotNames.at(std::size_t(subplot)), textFormat(10, true),
                                laidOut)
                || !insertParagraphs(cursor, character.SubplotText.at(std::size_t(subplot)), textFormat(10),
                                     laidOut))
                return nullptr;
        }
    }
    return sheet;
}

CharacterSheets::Outcome CharacterSheets::paint(QPagedPaintDevice &device, const QList<CharacterRecord> &characters,
                                                const Progress &progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::Failed;
    Tracker tracker(characters, progress);
    bool firstPage = true;
    for (const CharacterRecord &character : characters) {
        tracker.startSheet(character);
        const std::unique_ptr<QTextDocument> sheet =
            layOut(character, device, [&tracker](qsizetype laidOut) { return tracker.laidOut(laidOut); });
        if (!sheet)
            return Outcome::Stopped;
        const QSizeF page = sheet->pageSize();
        const int pages = sheet->pageCount();
        const qreal unseenEdge = device.logicalDpiY() * UnseenEdgePoints / 72;
        for (int number = 0; number < pages; ++number) {
            if (!firstPage)
                device.newPage();
            firstPage = false;
            const QRectF shown(QPointF(0, number * page.height()), page);
            painter.save();
            painter.translate(0, -shown.top());
            painter.setClipRect(shown);
            // Black on white paper, whatever the colours of the screen.
            QAbstractTextDocumentLayout::PaintContext context;
            // Lines are drawn that touch the clip: the lines just above and
            // below the page would be written into it, unseen but read by a
            // search or a copy of the page's text. A clip narrower by less
            // than the smallest text's line still meets every line of the page.
            context.clip = shown.adjusted(0, unseenEdge, 0, -unseenEdge);
            context.palette.setColor(QPalette::Text, Qt::black);
            sheet->documentLayout()->draw(&painter, context);
            painter.restore();
            if (!tracker.painted(number + 1, pages))
                return Outcome::Stopped;
        }
    }
    return painter.end() ? Outcome::Painted : Outcome::Failed;
}
