#pragma once

#include <QGraphicsItem>
#include <QPixmap>
#include <QString>

// A node of the plot map: a character (its picture, small, beside its name)
// or a plot (its name in an ellipse). A plot only one character is in is
// drawn lighter. The item centres on its position.
class MapNode : public QGraphicsItem
{
public:
    enum class Kind { Character, Plot };

    static constexpr int Type = UserType + 1;
    static constexpr int PictureSide = 40;

    // key tells the node apart across rebuilds; the label is cut to the
    // node's width, and shown whole (up to a bound) in the tip.
    MapNode(Kind kind, const QString &key, const QString &label, int index);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    Kind kind() const { return m_kind; }
    const QString &key() const { return m_key; }
    // The full text the label was cut from, up to a bound.
    const QString &label() const { return m_label; }
    // The character's slot or the plot's index in the graph.
    int index() const { return m_index; }

    void setLight(bool light);
    bool isLight() const { return m_light; }
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

    // A node's size, in points.
    static QSizeF sizeOf(Kind kind);

private:
    QString shownLabel(const QFontMetrics &metrics, int width) const;

    Kind m_kind;
    QString m_key;
    QString m_label;
    int m_index;
    bool m_light = false;
    QPixmap m_picture;
    QString m_monogram;
    mutable QString m_elided;
    mutable int m_elidedWidth = -1;
};
