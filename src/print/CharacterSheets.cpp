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

#include <array>

namespace {

// Sizes in the document's units, pixels of a 96 dpi screen, which the
// layout scales to the device: the picture at most 6 by 8 centimetres.
constexpr qreal PictureWidth = 227;
constexpr qreal PictureHeight = 302;
constexpr qreal CellPadding = 3;
constexpr qreal SectionGap = 14;

const QUrl PictureResource(QStringLiteral("kestrin-sheet:picture"));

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

// A table without borders of label and value pairs under a heading.
void insertValues(QTextCursor &cursor, const QString &heading,
                  const QList<std::pair<QString, QString>> &values)
{
    cursor.insertText(heading, textFormat(12, true));
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setCellPadding(CellPadding);
    table.setCellSpacing(0);
    QTextTable *rows = cursor.insertTable(int(values.size()), 2, table);
    for (int row = 0; row < values.size(); ++row) {
        rows->cellAt(row, 0).firstCursorPosition().insertText(values.at(row).first, textFormat(10));
        rows->cellAt(row, 1).firstCursorPosition().insertText(values.at(row).second, textFormat(10, true));
    }
}

QList<std::pair<QString, QString>> attributesOf(const CharacterRecord &character)
{
    return {
        {QStringLiteral("Psyche"), character.Psyche.text()},
        {QStringLiteral("Strength"), character.Strength.text()},
        {QStringLiteral("Endurance"), character.Endurance.text()},
        {QStringLiteral("Warfare"), character.Warfare.text()},
        {QStringLiteral("Luck"), Conversions::integerToText(character.Luck)},
        {QStringLiteral("Moon Stones"), Conversions::integerToText(character.MoonStones)},
        {QStringLiteral("Points in reserve"), Conversions::integerToText(character.PointsInReserve)},
    };
}

QList<std::pair<QString, QString>> powersOf(const CharacterRecord &character)
{
    const std::array<std::pair<const char16_t *, qint16>, 7> powers{{
        {u"Pattern Mastery", character.Pattern},
        {u"Logrus Mastery", character.Logrus},
        {u"Trump Artistry", character.Trump},
        {u"Shape Shifting", character.ShapeShift},
        {u"Power Words", character.PowerWords},
        {u"Sorcery", character.Sorcery},
        {u"Conjuration", character.Conjuration},
    }};
    QList<std::pair<QString, QString>> values;
    for (const auto &[name, value] : powers)
        values.append({QString::fromUtf16(name), Conversions::integerToText(value)});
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

void insertParagraphs(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    cursor.insertBlock(spacedBlock(2), format);
    cursor.insertText(paragraphs(text), format);
}

} // namespace

CharacterSheets::CharacterSheets(PictureReader readPicture) : m_readPicture(std::move(readPicture)) {}

std::unique_ptr<QTextDocument> CharacterSheets::layOut(const CharacterRecord &character,
                                                       QPaintDevice &device) const
{
    auto sheet = std::make_unique<QTextDocument>();
    sheet->documentLayout()->setPaintDevice(&device);
    sheet->setPageSize(QSizeF(device.width(), device.height()));
    sheet->setDocumentMargin(0);
    QTextFrameFormat page = sheet->rootFrame()->frameFormat();
    page.setMargin(0);
    sheet->rootFrame()->setFrameFormat(page);

    QTextCursor cursor(sheet.get());
    cursor.insertText(character.Name, textFormat(20, true));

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
    insertValues(attributes, QStringLiteral("Attributes"), attributesOf(character));
    QTextCursor powers = top->cellAt(0, 1).firstCursorPosition();
    insertValues(powers, QStringLiteral("Powers"), powersOf(character));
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
        insertSection(cursor, QStringLiteral("Bio"));
        insertParagraphs(cursor, character.BioText, textFormat(10));
    }
    if (character.SubplotCount > 0) {
        insertSection(cursor, QStringLiteral("Subplots"));
        for (int subplot = 1; subplot <= character.SubplotCount && subplot <= CharacterRecord::MaxSubplots;
             ++subplot) {
            cursor.insertBlock(spacedBlock(6), textFormat(10, true));
            cursor.insertText(character.SubplotNames.at(std::size_t(subplot)));
            insertParagraphs(cursor, character.SubplotText.at(std::size_t(subplot)), textFormat(10));
        }
    }
    return sheet;
}

bool CharacterSheets::paint(QPagedPaintDevice &device, const QList<CharacterRecord> &characters) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool firstPage = true;
    for (const CharacterRecord &character : characters) {
        const std::unique_ptr<QTextDocument> sheet = layOut(character, device);
        const QSizeF page = sheet->pageSize();
        for (int number = 0; number < sheet->pageCount(); ++number) {
            if (!firstPage)
                device.newPage();
            firstPage = false;
            const QRectF shown(QPointF(0, number * page.height()), page);
            painter.save();
            painter.translate(0, -shown.top());
            painter.setClipRect(shown);
            // Black on white paper, whatever the colours of the screen.
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            context.palette.setColor(QPalette::Text, Qt::black);
            sheet->documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    return painter.end();
}
