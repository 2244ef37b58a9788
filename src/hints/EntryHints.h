#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Hints under the entry boxes while the user types: what a text that is
// not plainly a value will be stored or read as ("Not a rank word: did you
// mean Chaos?", "Will be stored as 0"). They only tell; Add and Change take
// the boxes as before. The hint lies over the form below the box, so no
// control moves for it.
class EntryHints : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        // Any text is kept; the sorts read numbers and rank words.
        Attribute,
        // Whole numbers in 16 bits are stored; others are refused.
        WholeNumber,
        // Whole numbers in 16 bits are stored; anything else becomes 0.
        Power,
    };

    struct Boxes
    {
        QList<QLineEdit *> attributes;
        QList<QLineEdit *> wholeNumbers;
        QList<QLineEdit *> powers;
    };

    // The boxes share one parent, over which the hint is shown.
    EntryHints(const Boxes &boxes, QObject *parent);

    // The hint for a box of that kind holding text; empty when the text is
    // taken as it reads.
    static QString hintFor(Kind kind, const QString &text);

private:
    void watch(QLineEdit *box, Kind kind);
    void showFor(QLineEdit *box, Kind kind);

    QLabel *m_hint;
};
