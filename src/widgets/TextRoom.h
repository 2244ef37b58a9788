#pragma once

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class LabelRooms;
class QWidget;

// Grows a design of controls at fixed places until every caption in it fits.
// At the font and style the design was made for nothing moves; where the
// desktop's font or style needs more room for a text than the design gives
// it, every place and size in the design is scaled by as much as the text
// that is shortest of room asks for, so that the arrangement stays as it was
// designed, only larger.
class TextRoom
{
public:
    // Containers whose children stand at fixed places, not in a layout: their
    // children, and the children of those that have no layout either, are
    // measured and scaled. A container that is a window is resized, any other
    // gets a smallest size scaled from the one it has.
    explicit TextRoom(QList<QWidget *> containers);
    // The same, measuring labels through rooms that the window's other room
    // makers share; rooms must outlive this.
    TextRoom(QList<QWidget *> containers, LabelRooms &rooms);
    ~TextRoom();

    // A control of a fixed size that a layout places: its text is measured
    // as the others are, and its size scaled with them.
    void addLaidOut(QWidget *control);

    // Another text a control shows in some state (a caption that changes, the
    // widest value a label takes), which must fit as well as the present one.
    void alsoFits(QWidget *control, const QString &text);

    // The scale, across and down, that gives every text the room it needs;
    // 1 each way where all fit already.
    QSizeF neededScale() const;

    // Scales the design by neededScale() and says by how much.
    QSizeF grow();

    // A size or a place scaled as grow() scales them.
    static QSize scaled(QSize size, QSizeF scale);

private:
    QList<QWidget *> fixedControls() const;
    QList<QWidget *> measuredControls() const;
    // The room a text needs in a control, as the control shows it.
    QSize roomFor(const QWidget *control, const QString &text) const;

    QList<QWidget *> m_containers;
    QList<QWidget *> m_laidOut;
    QHash<QWidget *, QStringList> m_otherTexts;
    std::unique_ptr<LabelRooms> m_ownRooms;
    LabelRooms &m_rooms;
};
